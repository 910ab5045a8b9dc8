/*
 * Turns a table id or a kind's name into a new skill object. An id leads to a row, the row's
 * base_id names the kind, and the constructor registered under that name builds the skill for its
 * owner. The registry is filled once, in the factory's constructor, and the creating methods only
 * read it.
 */
#include "skills/SkillFactory.h"

#include "actors/Actor.h"
#include "data/CsvManager.h"
#include "data/rows/ActorRows.h"
#include "data/rows/SkillRows.h"
#include "skills/SkillKinds.h"
#include "skills/attacks/ActorMark.h"
#include "skills/attacks/ActorRaySkill.h"
#include "skills/buffs/ActorBuff.h"

namespace Velmora {

SkillFactory::SkillFactory()
    : constructors{
          {"ActorMark", MakeSkill<ActorMark>},
          {"MarkTriggerNodeMark", MakeSkill<MarkTriggerNodeMark>},
          {"ActorRaySkill", MakeSkill<ActorRaySkill>},
      }
{
    // Each family adds to the same map, so a kind that is missing from all of them makes Create
    // fail.
    AddMapObjectKinds(constructors);
    AddBuffKinds(constructors);
    AddDialKinds(constructors);
    AddReactiveTalentKinds(constructors);
    AddBrainRuleKinds(constructors);
}

Ref<Skill> SkillFactory::CreateSkill(int32_t id, Actor& actor, Actor* by) const
{
    Ref<Skill> skill = Create(Require(CsvManager::I().GetActorSkill(id)).base_id, actor);
    // Set after construction, so the kind's constructor cannot see who releases the skill.
    skill->Releaser = by;
    return skill;
}

Ref<ActorBuff> SkillFactory::CreateActorBuff(int32_t id, Actor& actor, Actor* by) const
{
    const CsvActorBuff& row = Require(CsvManager::I().GetCsvActorBuff(id));
    // A row whose base_id names a kind that is no ActorBuff fails here, before InitCsv runs.
    Ref<ActorBuff> buff = Require(Create(row.base_id, actor)->As<ActorBuff>());
    buff->InitCsv(row);
    buff->Releaser = by;
    return buff;
}

Ref<Skill> SkillFactory::CreateMapFuncSkill(const std::string& name, Actor& actor) const
{
    // Asking first turns an unknown name into null, where Create would fail. The releaser is left
    // for the caller to set.
    return HasKind(name) ? Create(name, actor) : nullptr;
}

Ref<Skill> SkillFactory::Create(const std::string& name, Actor& actor) const
{
    const auto* constructor = constructors.Find(name);
    if (!constructor)
        Fail("can not find type Velmora.{}", name);
    return (*constructor)(actor);
}

} // namespace Velmora
