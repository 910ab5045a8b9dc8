#pragma once

#include "actors/Actor.h"
#include "shell/EventHub.h"
#include "skills/damage/DamageCalc.h"
#include "skills/damage/DamageCalcResult.h"

namespace Velmora {

// Announces a finished hit on the target, as the damage rules do once they have worked it out, so that a test sees
// what the screen makes of it (numbers, flashes) without an attack behind it.
inline void AnnounceDamage(Actor& target, int32_t damage, bool crit)
{
    DamageCalcInputDataWrap input;
    input.target = target;
    DamageCalcResult result;
    result.Wrap = &input;
    result.Damaged = target;
    result.Damage = damage;
    result.crit = crit;
    EventHub::I().NotifyExcuteDamageResult(result);
}

} // namespace Velmora
