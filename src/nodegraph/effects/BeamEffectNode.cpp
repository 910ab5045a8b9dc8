/*
 * Turns one effect of the node graph into beams that link a start object to the actors around it.
 * The Effect overloads find the start and hand it to CreateBeam, which picks the ends by range and
 * LinkType and gives new beams to SkillManager. The node keeps its beams in BeamSkills; that list
 * decides which hub events concern it, so OnBeamHitActors and OnRemoveBeam look beams up there.
 * StartEffect must run before such events can arrive, and EndEffect unhooks them and takes down
 * the beams that are left.
 */
#include "nodegraph/effects/BeamEffectNode.h"

#include "actors/Actor.h"
#include "actors/ActorExt.h"
#include "actors/view/ActorObj.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "battlefield/effects/BeamObj.h"
#include "data/rows/NodeRows.h"
#include "nodegraph/SkillNodeCsvEx.h"
#include "shell/EventHub.h"
#include "skills/SkillManager.h"
#include "skills/attacks/BeamSkill.h"
#include "skills/buffs/AbnormalBuff.h"
#include "skills/buffs/GainBuff.h"
#include "skills/buffs/ScaleBuff.h"

namespace Velmora {
namespace {

// Null when the actor has no ActorObj, so callers must test the result before they use it as a
// beam end.
SceneObject* ViewOf(Actor& actor)
{
    ActorObj* view = ActorExt::GetActorObj(actor);
    return view ? &view->Owner() : nullptr;
}

// Is<Kind>() is asked of the buff object itself, so the answer does not depend on buff ids.
template <class Kind>
bool Carries(const Actor& actor)
{
    return std::ranges::any_of(actor.Buffs, [](const ActorBuff* buff) { return buff->Is<Kind>(); });
}

} // namespace

void BeamEffectNode::SetCsvData_Internal(const Velmora::CsvSkillNode& row, DRandom& generator)
{
    SkillEffectNode::SetCsvData_Internal(row, generator);
    BeamID = row.beam_id;
    LinkType = row.link_type;
    // The range is fetched once and stored twice, so the search radius and the longest beam agree.
    // Two separate calls with the generator could give two different values.
    CheckRange = MaxlinkRange = SkillNodeCsvEx::GetMaxLinkRange(*this, generator);
}

void BeamEffectNode::StartEffect()
{
    SkillEffectNode::StartEffect();
    EventHub& hub = EventHub::I();
    hub.OnBeamHitActors += Handler(this, &BeamEffectNode::OnBeamHitActors);
    hub.OnRemoveBeam += Handler(this, &BeamEffectNode::OnRemoveBeam);
    hub.OnGameobjectReportBeam += Handler(this, &BeamEffectNode::OnGameobjectReportBeam);
}

void BeamEffectNode::EndEffect()
{
    SkillEffectNode::EndEffect();
    EventHub& hub = EventHub::I();
    hub.OnBeamHitActors -= Handler(this, &BeamEffectNode::OnBeamHitActors);
    hub.OnRemoveBeam -= Handler(this, &BeamEffectNode::OnRemoveBeam);
    hub.OnGameobjectReportBeam -= Handler(this, &BeamEffectNode::OnGameobjectReportBeam);
    // The handlers are gone by now, so OnRemoveBeam will not shorten the list for these removals.
    // The exchange empties BeamSkills first and walks the old list, which also keeps the beams
    // alive until the loop is done.
    for (const Ref<BeamSkill>& beam : std::exchange(BeamSkills, {}))
        SkillManager::I().RemoveBeamSkill(*beam);
}

// An actor without a map has no place to start from. A missing view is caught by the overload that
// this calls.
void BeamEffectNode::Effect(Actor* sender)
{
    if (sender && sender->Map())
        Effect(sender, ViewOf(*sender));
}

void BeamEffectNode::Effect(Actor* sender, SceneObject* trans)
{
    if (!trans)
        return;
    ReleaseSkill(sender);
    CreateBeam(sender, trans);
}

void BeamEffectNode::Effect(Actor* sender, const ActorList& targets)
{
    if (!sender || !sender->Map())
        return;
    for (const Ref<Actor>& target : targets) {
        SceneObject* view = ViewOf(*target);
        if (!view)
            return;
        CreateBeam(sender, view);
    }
}

// Links start to the actors in reach that fit LinkType and are not yet linked to it. With
// CheckRange 5, a living actor at distance 4.9 is taken and one at exactly 5 is not.
void BeamEffectNode::CreateBeam(Actor* sender, SceneObject* start)
{
    // A beam made after the end would outlive the clearing of the room.
    if (!start || BattleEnd())
        return;

    // The ends are gathered before the first beam is made, so nothing that AddBeam sets off can
    // disturb the walk over ActorDic.
    std::vector<SceneObject*> ends;
    for (const auto& [actor, view] : MapSceneManager::CurMapScene->ActorDic)
        if (actor->State == ActorState::Alive && Distance(start->Position(), actor->Position()) < CheckRange &&
            CheckActorCanLink(*actor, sender))
            ends.push_back(&view->Owner());

    for (SceneObject* end : ends) {
        // Both points are asked the same question, so the direction does not matter: if a beam
        // already runs from A to B, a later call that starts at B and finds A adds no second one.
        if (std::ranges::any_of(BeamSkills, [&](BeamSkill* beam) {
                return beam->CheckIsLinkedPoint(start) && beam->CheckIsLinkedPoint(end);
            }))
            continue;
        const Ref<BeamSkill> beam = Make<BeamSkill>();
        beam->BeamID = BeamID;
        // Node, ends, releaser and duration are set before AddBeam, so the manager receives a
        // complete beam.
        beam->SetSkillNode(*this, start, end, sender, Duration());
        BeamSkills.push_back(beam);
        SkillManager::I().AddBeam(*beam);
    }
}

// Only HealthEnemy looks at the sender: it needs one, and it takes enemies of the sender's team at
// full health, so an enemy that has lost any health no longer fits. A LinkType outside the listed
// values links nothing.
bool BeamEffectNode::CheckActorCanLink(Actor& actor, const Actor* sender) const
{
    switch (LinkType) {
    case EnumBeamLinkType::Summon: return actor.SummonEffectNode != nullptr;
    case EnumBeamLinkType::DamageMove: return actor.IsChillState || Carries<MoveSpeedDown>(actor);
    case EnumBeamLinkType::Buff: return Carries<GainBuff>(actor);
    case EnumBeamLinkType::DeBuff: return Carries<AbnormalBuff>(actor);
    case EnumBeamLinkType::BossOrEditorElite: return ActorExt::IsEliteOrBoss(Require(actor.Csv));
    case EnumBeamLinkType::Supplies: return actor.SuppliesEffectNode != nullptr;
    case EnumBeamLinkType::HealthEnemy:
        return sender && ActorExt::IsEnemyEach(sender->Team, actor.Team) && actor.GetHPScale() == 1;
    }
    return false;
}

void BeamEffectNode::OnBeamHitActors(BeamSkill& beam, const ActorList& targets)
{
    // The hub tells all listening nodes about a hit, so a beam that is not in this node's list
    // belongs to another one and is ignored.
    if (BattleEnd() || !ListContains(BeamSkills, &beam))
        return;
    for (const Ref<Actor>& target : targets)
        if (CanHitActor(beam.Releaser, *target))
            ResolvesDamage(beam.Releaser, *target);
}

void BeamEffectNode::OnRemoveBeam(BeamSkill& beam)
{
    // Forgets a beam that was removed from outside, so the pair of objects it linked can be linked
    // again by a later CreateBeam.
    if (!BattleEnd())
        RemoveFirst(BeamSkills, &beam);
}

void BeamEffectNode::OnGameobjectReportBeam(SkillNode* reportNode, SkillNode* intervalNode, Actor* sender,
                                            BeamObj& beam)
{
    // A report about a beam passes on both of its ends, so the interval node gets two objects to
    // work from.
    if (OwnsReport(reportNode, intervalNode))
        PassReport(*intervalNode, sender, {beam.m_start, beam.m_end});
}

} // namespace Velmora
