#pragma once

namespace Engine {
class BehaviourRegistry;
}

namespace Velmora {

// Enters the behaviours and animator state behaviours of this folder under the names that content uses.
void RegisterActorBehaviours(Engine::BehaviourRegistry& registry);

} // namespace Velmora
