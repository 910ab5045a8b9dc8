#pragma once

#include "skills/buffs/ActorBuffWithTime.h"

namespace Velmora {

// A buff that harms its owner: what talents, triggers and beams know as a debuff.
class AbnormalBuff : public ActorBuffWithTime {
public:
    using ActorBuffWithTime::ActorBuffWithTime;
};

} // namespace Velmora
