#pragma once

#include "skills/damage/DamageCalcResult.h"

namespace Velmora {

// Turns hits into damage. The arithmetic is single precision in a fixed order, which decides how results truncate.
// Listeners of the damage events may start further hits, or end the battle, before Excute returns.
namespace DamageCalc {

inline constexpr int32_t MaxDamage = 100'000'000;

// Works a node's hit out, has it applied and returns the damage. Takes over the pooled input.
int32_t Excute(DamageCalcInputDataWrap& dataWrap, bool& isCrite);
// The same for a plain amount, which cannot be critical.
void Excute(Actor* atker, Actor& target, int32_t damage);

// The caller gives the result back to its pool.
DamageCalcResult& Calc(DamageCalcInputDataWrap& DataWrap);
DamageCalcResult& Calc(Actor* atker, Actor& target, int32_t damage);

// The formula. Whatever is none contributes nothing; without a target it gives the damage to show for a node.
int32_t GetDamageCalculeteRes(int32_t basicDamage, const Actor* atker, const Actor* target, float critdamage,
                              float outDamageAddScale, float outDamageEffectAddScale, const SkillNode* node);

} // namespace DamageCalc

} // namespace Velmora
