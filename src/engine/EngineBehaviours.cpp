#include "engine/EngineBehaviours.h"

#include "engine/assets/AssetStore.h"
#include "engine/render/RenderContent.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/WidgetBehaviours.h"

namespace Engine {

void RegisterEngine()
{
    BehaviourRegistry& registry = BehaviourRegistry::I();
    RegisterRenderBehaviours(registry);
    RegisterRenderAssets(AssetStore::I());
    RegisterWidgetBehaviours(registry);
}

} // namespace Engine
