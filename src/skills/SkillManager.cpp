/*
 * Brings skills to life and takes them down in a fixed order. A skill is attached first, then
 * offered to SkillSystem's components, and only then announced through EventHub if its kind has an
 * event, so listeners meet a working skill. Removal likewise detaches first, then leaves the
 * components, then announces. Marks and rays skip attachment and components. AuraDic is the state
 * kept here; the other lists belong to the owners.
 */
#include "skills/SkillManager.h"

#include "nodegraph/SkillNode.h"
#include "progress/Player.h"
#include "shell/EventHub.h"
#include "skills/SkillSystem.h"
#include "skills/areas/AreaSkillAura.h"
#include "skills/attacks/ActorMark.h"
#include "skills/attacks/ActorRaySkill.h"
#include "skills/attacks/BeamSkill.h"
#include "skills/talents/CharacterSkill.h"

namespace Velmora {

namespace {

[[noreturn]] void LogAndFail(const char* message)
{
    // Logged before the throw, so that the message survives even if a caller catches the
    // exception.
    Log::Error("{}", message);
    Fail("{}", message);
}

bool CanRenew(const AreaSkillAura& live, const AreaSkillAura& aura)
{
    // An aura that is already fading out cannot be renewed, so a new one is added beside it.
    return !live.PreUnEffect && live.ReleaseNode == aura.ReleaseNode && live.BuffID == aura.BuffID &&
           live.AreaEffectID == aura.AreaEffectID;
}

} // namespace

void SkillManager::ActiveSkill(Skill* s)
{
    if (!s)
        LogAndFail("can not add null skill");
    s->OnAttach();
    SkillSystem::I().AddSkill(*s);
}

void SkillManager::RemoveSkill(Skill* s)
{
    if (!s)
        LogAndFail("can not remove null skill");
    s->OnDetach();
    SkillSystem::I().RemoveSkill(*s);
}

void SkillManager::AddMapFunc(MapActorFuncs& skill, bool newAdd)
{
    // The owner lists the skill before OnAttach runs, so attaching code can find it there.
    if (newAdd)
        skill.Owner->AddActorMapFuncs(skill);
    ActiveSkill(&skill);
}

void SkillManager::RemoveMapFunc(MapActorFuncs& skill)
{
    skill.Owner->RemoveMapFuncs(skill);
    RemoveSkill(&skill);
}

void SkillManager::ActiveTalentSkill(CharacterSkill& skill)
{
    ActiveSkill(&skill);
}

void SkillManager::ActiveDailyCharacterSkill(CharacterSkill& skill)
{
    ActiveSkill(&skill);
}

void SkillManager::RemoveTalentSkill(CharacterSkill& skill)
{
    // Activation does not enter the skill in this list, but removal takes it out. Daily skills
    // have a list of their own, so each kind needs its matching remove method. For an owner that
    // is no Player, only the common removal runs.
    if (auto* player = skill.Owner->As<Player>())
        RemoveFirst(player->CharacterTalentSkills, &skill);
    RemoveSkill(&skill);
}

void SkillManager::RemoveDailyCharacterSkill(CharacterSkill& skill)
{
    if (auto* player = skill.Owner->As<Player>())
        RemoveFirst(player->DailySkills, &skill);
    RemoveSkill(&skill);
}

void SkillManager::AddAreaSkill(AreaSkill& skill)
{
    // Without an anchor the area is a plain one, and RemoveAreaSkill will not find it in AuraDic.
    skill.FollowTrans.Reset();
    ActiveSkill(&skill);
    EventHub::I().NotifAddAreaSkill(skill);
}

void SkillManager::AddAuraSkill(AreaSkillAura& aura, SceneObject* anchor)
{
    if (!anchor)
        return;
    // The aura is filed under the anchor, but RemoveAreaSkill looks it up by FollowTrans. The
    // caller must have set FollowTrans to this same anchor, or the entry would stay behind.
    std::vector<Ref<AreaSkillAura>>& auras = AuraDic.GetOrAdd(anchor);
    for (AreaSkillAura* live : auras) {
        if (CanRenew(*live, aura)) {
            // The live aura's time starts over, and the new one is neither attached nor announced.
            EventHub::I().NotifyOnTimeResetAreaSkill(*live);
            return;
        }
    }
    auras.emplace_back(aura);
    ActiveSkill(&aura);
    EventHub::I().NotifAddAreaSkill(aura);
}

void SkillManager::RemoveAreaSkill(AreaSkill& skill)
{
    // Plain areas have no FollowTrans and so no entry. For an aura this drops a reference before
    // the skill's last use below, so something else must still hold it.
    if (auto* auras = AuraDic.Find(skill.FollowTrans)) {
        RemoveFirst(*auras, skill.As<AreaSkillAura>());
        // The map's key holds a reference to the followed object, so an empty list left here would
        // keep that object alive.
        if (auras->empty())
            AuraDic.Remove(skill.FollowTrans);
    }
    RemoveSkill(&skill);
    EventHub::I().NotifyOnRemoveAreaSkill(skill);
}

void SkillManager::AddBeam(BeamSkill& beam)
{
    ActiveSkill(&beam);
    // The ends are read from the beam, so SetSkillNode has to come before this call.
    EventHub::I().NotifyAddBeam(beam, beam.Start_Trans, beam.End_Trans, BeamSkill::UpdateType::Frame);
}

void SkillManager::RemoveBeamSkill(BeamSkill& beam)
{
    RemoveSkill(&beam);
    EventHub::I().NotifyRemoveBeam(beam);
}

void SkillManager::AddActorMark(ActorMark& mark)
{
    // Marks are compared by the node that released them, not by their kind. A second mark of the
    // same node is dropped without an event.
    const auto ofSameNode = [&](const ActorMark* other) { return other->ReleaseNode == mark.ReleaseNode; };
    if (std::ranges::any_of(mark.Owner->Marks, ofSameNode))
        return;
    mark.Owner->AddActorMark(mark);
    EventHub::I().NotifyOnAddActorMark(mark);
}

void SkillManager::RemoveMark(ActorMark& mark)
{
    mark.Owner->RemoveActorMark(mark);
    EventHub::I().NotifyOnRemoveActorMark(mark);
}

void SkillManager::AddActorRaySkill(ActorRaySkill& ray)
{
    EventHub::I().NotifyOnAddActorRaySkill(ray);
}

void SkillManager::RemoveActorRaySkill(ActorRaySkill& ray)
{
    EventHub::I().NotifyOnRemoveActorRaySkill(ray);
}

} // namespace Velmora
