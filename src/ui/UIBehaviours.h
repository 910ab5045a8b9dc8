#pragma once

#include "engine/scene/BehaviourRegistry.h"

namespace Velmora {

// Enters the behaviours of this folder (sound, HUD, icons, info panels, widgets) under the names that content uses,
// together with the "typography" asset kind and the empty animator state behaviour.
void RegisterUIBehaviours(Engine::BehaviourRegistry& registry);

} // namespace Velmora
