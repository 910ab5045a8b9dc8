#pragma once

#include "skills/MapActorFuncs.h"

namespace Velmora {

// One strike of a ray node. `Owner` is the actor struck. It is never attached.
class ActorRaySkill final : public MapActorFuncs {
public:
    explicit ActorRaySkill(Actor& owner) : MapActorFuncs(owner) { HoldOwner(); }

    Ref<RayEffectNode> ReleaseNode;
};

} // namespace Velmora
