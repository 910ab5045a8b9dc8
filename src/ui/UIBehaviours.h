#pragma once

#include "engine/scene/BehaviourRegistry.h"

namespace Velmora {

void RegisterUIBehaviours(Engine::BehaviourRegistry& registry);

} // namespace Velmora
