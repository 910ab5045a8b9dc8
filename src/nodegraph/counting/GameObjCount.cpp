/*
 * Runs a set of countdowns for one live object and reports the object to the hub when one is due.
 * A counter is pooled: OnGet hooks it to the link events and OnRelease unhooks it and lets go of
 * its references. Changes to the graph merely raise NeedUpDate, and the owner of the counter
 * rebuilds the countdowns later.
 */
#include "nodegraph/counting/GameObjCount.h"

#include "actors/Actor.h"
#include "actors/effects/ActorEffectCtrl.h"
#include "actors/view/ActorObj.h"
#include "battlefield/bullets/BulletObj.h"
#include "battlefield/effects/AreaEffect.h"
#include "battlefield/effects/BeamObj.h"
#include "shell/EventHub.h"

namespace Velmora {

void GameObjCount::OnGet()
{
    // The flag starts as true, so the first Get passes; a second Get or Release in a row is
    // logged.
    if (!std::exchange(released, false))
        Log::Error("not released");
    NeedUpDate = false;
    EventHub::I().OnConnectToBrain += Handler(this, &GameObjCount::OnConnectToBrain);
    EventHub::I().OnDisconnectFromBrain += Handler(this, &GameObjCount::OnDisconnectFromBrain);
}

void GameObjCount::OnRelease()
{
    if (std::exchange(released, true))
        Log::Error("released");
    // Without this a counter lying in the pool would still react to link events.
    EventHub::I().OnConnectToBrain -= Handler(this, &GameObjCount::OnConnectToBrain);
    EventHub::I().OnDisconnectFromBrain -= Handler(this, &GameObjCount::OnDisconnectFromBrain);
    reportNode = nullptr;
    sender = nullptr;
    MonoObj = nullptr;
    ClearCount();
}

void GameObjCount::AddInterNode(SkillNode& node)
{
    GameObjNodeCount& count = *Counts.emplace_back(GameObjNodeCount::Pool::I().Get());
    count.intervalNode = node;
    // Reads sender, which must therefore be set before the first trigger is added.
    count.Restart(node.GetInterval(sender));
}

void GameObjCount::UpDate(float deltaTime)
{
    // The interval is asked for anew at each step, so a change of it counts at once. A trigger
    // that has died is skipped.
    for (GameObjNodeCount* count : Counts)
        if (SkillNode* node = count->intervalNode; node && count->Advance(node->GetInterval(sender), deltaTime))
            Trigger(*node);
}

void GameObjCount::ClearCount()
{
    for (GameObjNodeCount* count : Counts)
        GameObjNodeCount::Pool::I().Release(count);
    Counts.clear();
}

void GameObjCount::OnConnectToBrain(Actor*, SkillNode& node)
{
    // Only raises the flag, because the event may come while UpDate walks Counts, and a rebuild
    // would break that loop.
    NeedUpDate = NeedUpDate || node.ParentNode() == reportNode;
}

void GameObjCount::OnDisconnectFromBrain(Actor*, SkillNode& node, BrainNode*)
{
    // Goes by the countdowns held here and not by the node's parent link.
    for (const GameObjNodeCount* count : Counts)
        NeedUpDate = NeedUpDate || count->intervalNode == &node;
}

template <>
void BulletWithTimeCount::Trigger(SkillNode& intervalNode)
{
    // The cast is unchecked, in this and the following versions, so the counter's class must match
    // the class of MonoObj.
    EventHub::I().NotifyOnGameobjectReportBullet(reportNode, &intervalNode, sender, static_cast<BulletObj&>(*MonoObj));
}

template <>
void AreaWithTimeCount::Trigger(SkillNode& intervalNode)
{
    EventHub::I().NotifyOnGameobjectReportArea(reportNode, &intervalNode, sender, static_cast<AreaEffect&>(*MonoObj));
}

template <>
void ActorWithTimeCount::Trigger(SkillNode& intervalNode)
{
    // For a summon, sender is the summoned actor itself, so its intervals are asked for with that
    // actor.
    EventHub::I().NotifyOnGameobjectReportActor(reportNode, &intervalNode, sender, static_cast<ActorObj&>(*MonoObj));
}

template <>
void BuffWithTimeCount::Trigger(SkillNode& intervalNode)
{
    EventHub::I().NotifyOnGameobjectReportBuff(reportNode, &intervalNode, sender,
                                               static_cast<ActorEffectCtrl&>(*MonoObj));
}

template <>
void BeamWithTimeCount::Trigger(SkillNode& intervalNode)
{
    EventHub::I().NotifyOnGameobjectReportBeam(reportNode, &intervalNode, sender, static_cast<BeamObj&>(*MonoObj));
}

} // namespace Velmora
