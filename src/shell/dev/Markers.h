#pragma once

#include "shell/Prelude.h"

// Behaviours that only mark an object in a developer's scene, so that it can be found by type.
namespace Velmora {

class AETestFunc final : public Behaviour {};
class SkillNodeInventory final : public Behaviour {};

} // namespace Velmora
