#pragma once

#include "engine/scene/BehaviourRegistry.h"
#include "shell/Prelude.h"

namespace Velmora {

// Enters the behaviours and state behaviours of bullets, areas, beams, rays and sweeps.
void RegisterAttackBehaviours(BehaviourRegistry& registry);

} // namespace Velmora
