#pragma once

#include "shell/Prelude.h"

namespace Engine {
class BehaviourRegistry;
}

namespace Velmora {

// Enters the behaviours of the rooms, the camera, the ring and the lift under the names that content uses.
void RegisterBattlefieldBehaviours(BehaviourRegistry& registry);

} // namespace Velmora
