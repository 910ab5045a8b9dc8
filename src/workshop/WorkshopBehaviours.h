#pragma once

namespace Engine {
class BehaviourRegistry;
}

namespace Velmora {

void RegisterWorkshopBehaviours(Engine::BehaviourRegistry& registry);

} // namespace Velmora
