/*
 * Ties the string "AssetManageDemo", which content refers to, to its behaviour class.
 */
#include "data/DataBehaviours.h"

#include "data/assets/AssetManageDemo.h"
#include "engine/scene/BehaviourRegistry.h"

namespace Velmora {

void RegisterDataBehaviours(BehaviourRegistry& registry)
{
    registry.Add<AssetManageDemo>("AssetManageDemo");
}

} // namespace Velmora
