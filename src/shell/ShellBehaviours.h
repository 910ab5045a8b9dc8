#pragma once

namespace Engine {
class BehaviourRegistry;
}

namespace Velmora {

void RegisterShellBehaviours(Engine::BehaviourRegistry& registry);
// The workbenches of shell/dev, which no scene of the game holds.
void RegisterDevBehaviours(Engine::BehaviourRegistry& registry);

} // namespace Velmora
