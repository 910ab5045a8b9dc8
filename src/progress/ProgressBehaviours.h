#pragma once

namespace Engine {
class BehaviourRegistry;
}

namespace Velmora {

// Makes this folder's behaviours known to templates.
void RegisterProgressBehaviours(Engine::BehaviourRegistry& registry);

} // namespace Velmora
