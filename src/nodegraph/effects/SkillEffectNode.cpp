/*
 * Supplies what the effect nodes share: rolled values, the choice of enemies, the announcement of
 * a firing, the dealing of hits and the relay of reports to child triggers. A hit runs through
 * HitActors, which tells the hub, then the children, then deals damage. Reports from battlefield
 * objects reach OnGameobjectReportActor once a derived node has subscribed it, and OwnsReport
 * filters them.
 */
#include "nodegraph/effects/SkillEffectNode.h"

#include "actors/ActorExt.h"
#include "actors/view/ActorObj.h"
#include "battlefield/MapEx.h"
#include "nodegraph/SkillNodeCsvEx.h"
#include "nodegraph/counting/GameObjLifeWithPos.h"
#include "progress/Player.h"
#include "shell/EventHub.h"
#include "skills/damage/ParameterCal.h"
#include "ui/audio/SoundManager.h"

namespace Velmora {

void SkillEffectNode::SetCsvData_Internal(const Velmora::CsvSkillNode& row, DRandom& generator)
{
    SkillNode::SetCsvData_Internal(row, generator);
    duration = SkillNodeCsvEx::GetDuration(*this, generator);
    Damage = SkillNodeCsvEx::GetDamage(*this, generator);
    CritProbility = SkillNodeCsvEx::GetCirtProbability(*this, generator);
}

// The bonuses are worked out anew at each call and the rolled value stays untouched, so they
// cannot pile up.
float SkillEffectNode::Duration() const
{
    return ParameterCal::GetDurationEffectWithAddScale(duration, this, Player::GetPlayer());
}

// Without a sender, enmity is judged from the player's side.
bool SkillEffectNode::CanEffectActor(const Actor* sender, const Actor& actor) const
{
    return ActorExt::IsEnemy(sender ? *sender : Player::I(), actor);
}

void SkillEffectNode::AttachChildNode(SkillNode& child)
{
    if (child.Is<IIntervalPosTrigger>())
        GameObjLifeWithPos::I().Register(*this, child);
}

// The test must match the one in AttachChildNode, or a registration would stay behind.
void SkillEffectNode::DetachFromChildNode(SkillNode& child)
{
    if (child.Is<IIntervalPosTrigger>())
        GameObjLifeWithPos::I().UnRegister(*this, child);
}

void SkillEffectNode::ReleaseSkill(Actor* sender)
{
    EventHub::I().NotifyOnActorFireSkill(sender, *this);
}

void SkillEffectNode::TriggerChildren(Actor* sender, NodeEvent event, const ActorList& actors) const
{
    ForEachChild<IActorEventTrigger>([&](IActorEventTrigger& child) { child.TriggerEvent(sender, event, actors); });
}

void SkillEffectNode::TriggerChildren(Actor* sender, NodeEvent event, Actor& actor) const
{
    ForEachChild<IActorEventTrigger>([&](IActorEventTrigger& child) { child.TriggerEvent(sender, event, {actor}); });
}

void SkillEffectNode::OnCriticalHit(Actor* attacker, Actor& target)
{
    TriggerChildren(attacker, NodeEvent::Crit, target);
}

// The hub gets the full list, the children and the damage just those that CanHitActor admits. With
// three targets and one refused, the event names three and two are hurt. The choice is made once,
// before the children act, and they are triggered even if nobody is left.
void SkillEffectNode::HitActors(Actor* attacker, const ActorList& targets)
{
    EventHub::I().NotifyOnSkillNodeHitActors(*this, attacker, targets);
    ActorList victims = targets;
    std::erase_if(victims, [&](const Actor* target) { return !CanHitActor(attacker, *target); });

    TriggerChildren(attacker, NodeEvent::Hit, victims);
    for (const Ref<Actor>& victim : victims) {
        ResolvesDamage(attacker, *victim);
        SoundManager::I().PlayHitSE(this, victim);
    }
}

// Reports arrive for other nodes too. The parent is compared as well, so an interval node that now
// hangs elsewhere gets nothing from here.
bool SkillEffectNode::OwnsReport(const SkillNode* reportNode, const SkillNode* intervalNode) const
{
    return reportNode == this && intervalNode && intervalNode->ParentNode() == this && !BattleEnd();
}

// Null objects are skipped. A trigger of both kinds, such as AttackTriggerNode, fires twice for an
// object: for A and B the order is place A, place B, then A, B.
void SkillEffectNode::PassReport(SkillNode& intervalNode, Actor* sender, std::initializer_list<SceneObject*> objects)
{
    if (auto* trigger = intervalNode.As<IIntervalPosTrigger>())
        for (const SceneObject* object : objects)
            if (object)
                trigger->TriggerWithPos(sender, object->Position());
    if (auto* trigger = intervalNode.As<IIntervalTransTrigger>())
        for (SceneObject* object : objects)
            if (object)
                trigger->TriggerWithTrans(sender, object);
}

void SkillEffectNode::OnGameobjectReportActor(SkillNode* reportNode, SkillNode* intervalNode, Actor* sender, ActorObj&)
{
    if (auto* trigger = OwnsReport(reportNode, intervalNode) ? intervalNode->As<INoActorTrigger>() : nullptr)
        trigger->Trigger(sender);
}

// A sender that is on no map has no surroundings to search, so its own position is taken.
Vector2 SkillEffectNode::PlaceNear(const Actor& sender, float distance)
{
    const Pos place = sender.Map() ? ActorExt::GetNearbyPos(sender, distance) : sender.Pos();
    return {place.x, place.y};
}

// Off the map the result is the sender's position, not the centre, and nothing is drawn from the
// generator.
Vector2 SkillEffectNode::ScatterAround(const Actor& sender, Vector2 center, int32_t distance)
{
    if (!sender.Map())
        return sender.Position();
    return MapEx::GetRandomPosAtMap(*sender.Map(), center, distance, Player::I().DRandom);
}

} // namespace Velmora
