#pragma once

#include "framework/geometry/Pos.h"
#include "skills/SkillHitWrap.h"

namespace Velmora {

// Small helpers that several kinds of skill share. Those that involve potions are in PotionAndSkillEx.h.
namespace SkillEx {

// Marks an actor's skill as used and tells the HUD.
void OnExcuteCooldown(ICooldown& skill);
inline void OnTriggerCooldown(ICooldown& /*skill*/) {}

Pos GetNearbyPos(const MapActorSkill& skill, float d);

constexpr bool CheckSkillTagContains(int32_t skillTag, int32_t tag)
{
    return (skillTag & tag) == tag;
}

ActorDynamicSkillDataWrap GetDynamicSkillDataWrap(const Skill& skill, const SkillHitWrap* hitWrap);

// Ends a summon whose time is up.
void RemoveSummonActor(const Skill* creator, Actor* summoner, Actor& actor);

// The row that lies `addLV` levels above, or the last of the chain.
int32_t GetLevelSkillTid(const CsvSkill& row, int32_t addLV);
// The same, unless a listener forbids it, and no further than the target's level limit.
int32_t GetLevelSkillTidWithMaxLevelLimit(const CsvSkill& row, int32_t addLV, const Actor* target);

} // namespace SkillEx

} // namespace Velmora
