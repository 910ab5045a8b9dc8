/*
 * Does the steps that different skills have in common: marking a use, turning a hit into a place
 * and direction, ending a summon and finding the row of a higher level. The functions keep no
 * state of their own; they change the objects passed in and tell the rest of the game through
 * EventHub and ActorManager. Both level lookups share one walk along the level_up links.
 */
#include "skills/SkillEx.h"

#include "actors/Actor.h"
#include "actors/ActorExt.h"
#include "actors/ActorManager.h"
#include "data/CsvManager.h"
#include "data/rows/SkillRows.h"
#include "shell/EventHub.h"
#include "skills/MapActorSkill.h"
#include "skills/SkillInterfaces.h"

namespace Velmora {

namespace {

// A limit of 0 is none.
int32_t ClimbLevels(const CsvSkill& start, int32_t steps, int32_t limit)
{
    // The limit is tested on the row being left. From level 3 with 5 steps and a limit of 5, where
    // each link adds one level, the walk goes to 4, then 5, and stops with 3 steps unused. A start
    // at or above the limit, or a step count of 0 or less, gives the start's own id.
    const CsvSkill* row = &start;
    for (; steps > 0 && row->level_up != 0 && (limit == 0 || row->level < limit); --steps)
        row = &Require(CsvManager::I().GetActorSkill(row->level_up));
    return row->id;
}

} // namespace

void SkillEx::OnExcuteCooldown(ICooldown& skill)
{
    // ICooldown is no base of MapActorSkill as far as this signature tells, so a cast at run time
    // is needed. For another kind of skill nothing changes, not even Ready.
    if (auto* actorSkill = dynamic_cast<MapActorSkill*>(&skill)) {
        // Cleared before the event, so that listeners already see the skill as used.
        skill.Ready = false;
        EventHub::I().NotifyActorSkillExcuted(*actorSkill);
    }
}

Pos SkillEx::GetNearbyPos(const MapActorSkill& skill, float d)
{
    return ActorExt::GetNearbyPos(*skill.Owner, d);
}

ActorDynamicSkillDataWrap SkillEx::GetDynamicSkillDataWrap(const Skill& /*skill*/, const SkillHitWrap* hitWrap)
{
    ActorDynamicSkillDataWrap data;
    // Without a hit the place and direction keep their defaults. The damage and range extras stay
    // 0 either way.
    if (hitWrap) {
        data.pos = hitWrap->hitPos;
        data.dir = hitWrap->hitDir;
    }
    return data;
}

void SkillEx::RemoveSummonActor(const Skill* /*creator*/, Actor* summoner, Actor& actor)
{
    // The actor is still read and written after its removal, so the caller must keep it alive
    // through this call.
    ActorManager::I().RemoveActor(actor, "SummonDuration");
    if (summoner && actor.IsSummon())
        --summoner->SummerCount;
    actor.SummonDurationTaskID.clear();
}

int32_t SkillEx::GetLevelSkillTid(const CsvSkill& row, int32_t addLV)
{
    return ClimbLevels(row, addLV, 0);
}

int32_t SkillEx::GetLevelSkillTidWithMaxLevelLimit(const CsvSkill& row, int32_t addLV, const Actor* target)
{
    // With no level to add, the listeners are not asked at all.
    if (addLV == 0)
        return row.id;
    // Levelling is allowed unless a listener clears this flag. With no target the limit is 0,
    // which lifts it.
    bool canLevelUp = true;
    EventHub::I().NotifyCheckSkillCanLevelUp(&row, canLevelUp);
    return canLevelUp ? ClimbLevels(row, addLV, target ? target->SkillMaxLevelLimit : 0) : row.id;
}

} // namespace Velmora
