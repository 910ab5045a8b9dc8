#pragma once

#include "skills/buffs/ActorBuffWithTime.h"

namespace Velmora {

// A buff that helps its owner.
class GainBuff : public ActorBuffWithTime {
public:
    using ActorBuffWithTime::ActorBuffWithTime;
};

} // namespace Velmora
