#include "engine/EngineBehaviours.h"

#include "engine/scene/BehaviourRegistry.h"

namespace Engine {

void RegisterEngine()
{
    [[maybe_unused]] BehaviourRegistry& registry = BehaviourRegistry::I();
}

} // namespace Engine
