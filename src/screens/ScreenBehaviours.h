#pragma once

#include "engine/scene/BehaviourRegistry.h"

namespace Velmora {

// Enters the screens that lead from the launch through a run to its summary, and their widgets.
void RegisterScreenBehaviours(Engine::BehaviourRegistry& registry);

} // namespace Velmora
