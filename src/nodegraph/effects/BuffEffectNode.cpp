/*
 * Delivers one buff in one of three ways, chosen by the parent node: straight onto actors, as an
 * area on the ground, or as an aura that follows an object. The Effect overloads pick the way and
 * end in TryBuff, LayArea or LayAura, which leave the building to SkillNodeEx. Between StartEffect
 * and EndEffect the node also listens to the hub, settles the damage of its buffs and triggers its
 * children when a carrier dies or a buff goes. Buffs are matched by their ReleaseNode, since the
 * hub tells all listening nodes.
 */
#include "nodegraph/effects/BuffEffectNode.h"

#include "actors/Actor.h"
#include "actors/ActorExt.h"
#include "actors/effects/ActorEffectCtrl.h"
#include "actors/view/ActorObj.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "battlefield/effects/AreaEffect.h"
#include "data/CsvManager.h"
#include "data/rows/NodeRows.h"
#include "nodegraph/SkillNodeCsvEx.h"
#include "nodegraph/SkillNodeEx.h"
#include "nodegraph/triggers/DiffuseTriggerNode.h"
#include "shell/EventHub.h"
#include "skills/buffs/ActorBuff.h"

namespace Velmora {

void BuffEffectNode::SetCsvData_Internal(const Velmora::CsvSkillNode& row, DRandom& generator)
{
    SkillEffectNode::SetCsvData_Internal(row, generator);
    Maxlayer = SkillNodeCsvEx::GetMaxLayer(*this, generator);
}

// One body serves both kinds of reported object, since it needs nothing but Owner(). StartEffect
// and EndEffect name the two instances in use.
template <class Reported>
void BuffEffectNode::OnReport(SkillNode* reportNode, SkillNode* intervalNode, Actor* sender, Reported& object)
{
    if (OwnsReport(reportNode, intervalNode))
        PassReport(*intervalNode, sender, {&object.Owner()});
}

// Each handler added here needs its twin in EndEffect, down to the template argument of OnReport.
// One left behind would keep receiving events after the effect has ended.
void BuffEffectNode::StartEffect()
{
    SkillEffectNode::StartEffect();
    EventHub& hub = EventHub::I();
    hub.OnActorDied += Handler(this, &BuffEffectNode::OnActorDied);
    hub.OnActorBuffResolveDamage += Handler(this, &BuffEffectNode::OnActorBuffResolveDamage);
    hub.OnGameobjectReportBuff += Handler(this, &BuffEffectNode::OnReport<ActorEffectCtrl>);
    hub.OnGameobjectReportArea += Handler(this, &BuffEffectNode::OnReport<AreaEffect>);
    hub.OnRemoveActorBuff += Handler(this, &BuffEffectNode::OnRemoveActorBuff);
}

void BuffEffectNode::EndEffect()
{
    SkillEffectNode::EndEffect();
    EventHub& hub = EventHub::I();
    hub.OnActorDied -= Handler(this, &BuffEffectNode::OnActorDied);
    hub.OnActorBuffResolveDamage -= Handler(this, &BuffEffectNode::OnActorBuffResolveDamage);
    hub.OnGameobjectReportBuff -= Handler(this, &BuffEffectNode::OnReport<ActorEffectCtrl>);
    hub.OnGameobjectReportArea -= Handler(this, &BuffEffectNode::OnReport<AreaEffect>);
    hub.OnRemoveActorBuff -= Handler(this, &BuffEffectNode::OnRemoveActorBuff);
}

// Area and aura exclude each other: a diffuse trigger that says IsAura makes this false. Without a
// parent both are false and the buff goes straight onto actors.
bool BuffEffectNode::IsAreaEffect() const
{
    return ParentNode() && ParentNode()->Is<DiffuseTriggerNode>() && !IsAuraEffect();
}

bool BuffEffectNode::IsAuraEffect() const
{
    const auto* diffuse = ParentNode() ? ParentNode()->As<DiffuseTriggerNode>() : nullptr;
    return diffuse && diffuse->IsAura();
}

bool BuffEffectNode::CanEffectActor(const Actor* sender, const Actor& actor) const
{
    // The order matters: a missing sender or a buff_id without a row ends the test before
    // CheckBuffCanAdd is asked.
    return sender && CsvManager::I().GetCsvActorBuff(Row().buff_id) &&
           ActorExt::CheckBuffCanAdd(sender, actor, Row().buff_id);
}

void BuffEffectNode::TryBuff(Actor* sender, Actor& target)
{
    // The last argument is the number of layers to add, so one call adds one layer, and Maxlayer
    // goes along as the limit.
    if (!BattleEnd() && CanEffectActor(sender, target))
        SkillNodeEx::CreateAndAddBuff(*this, Row().buff_id, target, sender, Duration(), Maxlayer, 1);
}

void BuffEffectNode::LayArea(Actor* sender, Vector2 pos)
{
    // The room may refuse another area. Without a current scene there is nobody to ask, and the
    // area is made.
    if (const MapScene* scene = MapSceneManager::CurMapScene.Get(); scene && !scene->CheckAreaCanAdd(*this))
        return;
    // ParentNode() is used untested because the caller has already found IsAreaEffect true. The 0
    // lets SetUpArea use the node's own damage for the entries that hurt, and the null says that
    // no buff created this area.
    SkillNodeEx::CreateAreaskill(*this, sender, pos, Row().buff_id, Duration(), Row().areaeffect_id,
                                 ParentNode()->Range(sender), 0, nullptr);
}

void BuffEffectNode::LayAura(Actor* sender, SceneObject& trans)
{
    // As in LayArea, the parent exists because IsAuraEffect was true, and it supplies the radius.
    SkillNodeEx::CreateAureole(*this, sender, trans, Row().buff_id, Duration(), Row().aura_id,
                               ParentNode()->Range(sender));
}

void BuffEffectNode::Effect(Actor* sender)
{
    if (BattleEnd() || !sender)
        return;
    if (IsAuraEffect()) {
        // An aura needs an object to follow, so a sender without a map or a view gets none.
        if (ActorObj* view = sender->Map() ? ActorExt::GetActorObj(*sender) : nullptr)
            Effect(sender, &view->Owner());
    } else if (IsAreaEffect()) {
        Effect(sender, sender->Position());
    } else {
        TryBuff(sender, *sender);
    }
}

void BuffEffectNode::Effect(Actor* sender, const ActorList& targets)
{
    for (const Ref<Actor>& target : targets)
        TryBuff(sender, *target);
    if (sender)
        TryBuff(sender, *sender);
}

void BuffEffectNode::Effect(Actor* sender, Vector2 pos)
{
    if (BattleEnd())
        return;
    if (IsAreaEffect())
        LayArea(sender, pos);
    ReleaseSkill(sender);
}

void BuffEffectNode::Effect(Actor* sender, SceneObject* trans)
{
    // An inactive object is refused as well as a missing one, so an aura does not start on
    // something that is switched off.
    if (BattleEnd() || !trans || !IsAuraEffect() || !trans->IsActiveInHierarchy())
        return;
    LayAura(sender, *trans);
    ReleaseSkill(sender);
}

// The damage comes with the event and is passed on as it is; the node adds only its own identity
// to the hit.
void BuffEffectNode::OnActorBuffResolveDamage(SkillNode* node, Actor* releaser, Actor& target, int damage)
{
    if (node == this)
        ResolvesDamage(releaser, target, damage);
}

void BuffEffectNode::OnActorDied(Actor& dead, Actor*, SkillNode*)
{
    // Children may change the buffs of the dead actor, so the loop walks a copy. The buffs must
    // still be on the actor when this event comes. An actor with two buffs of this node triggers
    // the children twice, and BattleEnd is asked again each time because a child may have ended
    // the battle.
    for (const Ref<ActorBuff>& buff : SnapshotOf(dead.Buffs))
        if (buff->ReleaseNode == this && !BattleEnd())
            TriggerChildren(buff->Releaser, NodeEvent::ActorBuffDie, dead);
}

// The children start from the actor that carried the buff, with the buff's releaser as sender, so
// Owner must still be set when the event is sent.
void BuffEffectNode::OnRemoveActorBuff(ActorBuff& buff)
{
    if (buff.ReleaseNode == this && !BattleEnd())
        TriggerChildren(buff.Releaser, NodeEvent::EffectDurationEnd, *buff.Owner);
}

} // namespace Velmora
