#pragma once

#include "engine/animation/StateBehaviour.h"
#include "shell/Prelude.h"

namespace Velmora {

// Marks an animator state as one that deliberately does nothing.
class EmptyStateMono final : public StateBehaviour {};

} // namespace Velmora
