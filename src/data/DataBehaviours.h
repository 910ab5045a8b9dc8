#pragma once

namespace Engine {
class BehaviourRegistry;
}

namespace Velmora {

// Enters the behaviours of this folder under the names that content uses.
void RegisterDataBehaviours(Engine::BehaviourRegistry& registry);

} // namespace Velmora
