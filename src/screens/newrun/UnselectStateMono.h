#pragma once

#include "engine/animation/StateBehaviour.h"
#include "shell/Prelude.h"

namespace Velmora {

// Marks the state in which a character tile settles back after losing the selection.
class UnselectStateMono final : public StateBehaviour {};

} // namespace Velmora
