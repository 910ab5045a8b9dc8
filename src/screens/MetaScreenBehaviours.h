#pragma once

namespace Engine {
class BehaviourRegistry;
}

namespace Velmora {

// The screens beside a run's own road: lessons, collections, the daily challenge and the options of the modes.
void RegisterMetaScreenBehaviours(Engine::BehaviourRegistry& registry);

} // namespace Velmora
