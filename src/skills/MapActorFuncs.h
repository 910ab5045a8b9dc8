#pragma once

#include "skills/MapActorSkill.h"

namespace Velmora {

// A behaviour in an actor's list of map functions. It goes live when the actor is born and is taken down with it.
class MapActorFuncs : public MapActorSkill {
public:
    using MapActorSkill::MapActorSkill;
};

} // namespace Velmora
