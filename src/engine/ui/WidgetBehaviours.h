#pragma once

namespace Engine {

class BehaviourRegistry;

void RegisterWidgetBehaviours(BehaviourRegistry& registry);

} // namespace Engine
