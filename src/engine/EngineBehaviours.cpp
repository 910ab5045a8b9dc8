#include "engine/EngineBehaviours.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/WidgetBehaviours.h"

namespace Engine {

void RegisterEngine()
{
    BehaviourRegistry& registry = BehaviourRegistry::I();
    RegisterWidgetBehaviours(registry);
}

} // namespace Engine
