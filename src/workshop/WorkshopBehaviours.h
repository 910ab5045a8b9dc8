#pragma once

namespace Engine {
class BehaviourRegistry;
}

namespace Velmora {

// Enters the behaviours of the graph editor and its widgets under the names that content uses.
void RegisterWorkshopBehaviours(Engine::BehaviourRegistry& registry);

} // namespace Velmora
