#pragma once

#include "skills/MapActorFuncs.h"

namespace Velmora {

// A note on an actor that a node has marked it. It is never attached.
class ActorMark : public MapActorFuncs {
public:
    using MapActorFuncs::MapActorFuncs;

    Ref<SkillNode> ReleaseNode;
};

class MarkTriggerNodeMark final : public ActorMark {
public:
    using ActorMark::ActorMark;
};

} // namespace Velmora
