/*
 * Gives a counter to live bullets, buff effects, beams and actors whose effector has interval
 * triggers registered. Hub events only queue objects, because a counter that fires during the walk
 * over Dic can itself create or end some. OnUpdate then advances the counters, stops those of
 * ended objects and starts the new ones, in that order. OriginOf links an object to its effector,
 * its sender and the kind of counter that fits it.
 */
#include "nodegraph/counting/GameObjLifeWithPos.h"

#include "actors/Actor.h"
#include "actors/effects/ActorEffectCtrl.h"
#include "actors/view/ActorObj.h"
#include "battlefield/MapSceneManager.h"
#include "battlefield/bullets/BulletObj.h"
#include "battlefield/effects/BeamObj.h"
#include "nodegraph/counting/GameObjCount.h"
#include "nodegraph/effects/BeamEffectNode.h"
#include "nodegraph/effects/SummonEffectNode.h"
#include "nodegraph/effects/SuppliesEffectNode.h"
#include "shell/EventHub.h"
#include "shell/GameCore.h"
#include "shell/GameDriver.h"
#include "skills/attacks/BeamSkill.h"
#include "skills/buffs/ActorBuff.h"

namespace Velmora {
namespace {

// What ties a live object to the graph. It has no node once the object has ended.
struct Origin {
    SkillNode* node = nullptr;
    Actor* sender = nullptr;
    GameObjCount* (*takeCounter)() = nullptr;
};

// Gives the pools of all counter classes one function type, so that Origin can carry the choice as
// a plain pointer.
template <class Counter>
GameObjCount* Take()
{
    return ObjectPool<Counter>::I().Get();
}

Origin OriginOf(Behaviour& object)
{
    // An object that is no longer active falls through to the empty Origin at the end, as does one
    // that has lost its buff, skill or actor.
    if (const auto* bullet = object.As<BulletObj>(); bullet && bullet->actived)
        return {bullet->SkillNode, bullet->m_owner, Take<BulletWithTimeCount>};
    if (const auto* effect = object.As<ActorEffectCtrl>(); effect && effect->active && effect->ActorBuff)
        return {effect->ActorBuff->ReleaseNode, effect->ActorBuff->Releaser, Take<BuffWithTimeCount>};
    if (const auto* beam = object.As<BeamObj>(); beam && beam->active && beam->m_skill)
        return {beam->m_skill->ReleaserNode, beam->m_skill->Releaser, Take<BeamWithTimeCount>};
    if (const auto* view = object.As<ActorObj>(); view && view->active && view->Actor) {
        Actor& actor = *view->Actor;
        SkillNode* summoner = actor.SummonEffectNode;
        // The summoning node goes first and the supplies node is the fallback. An actor with
        // neither gets a null node.
        return {summoner ? summoner : actor.SuppliesEffectNode.Get(), &actor, Take<ActorWithTimeCount>};
    }
    return {};
}

} // namespace

GameObjLifeWithPos& GameObjLifeWithPos::I()
{
    return Require(GameCore::I().Get<GameObjLifeWithPos>());
}

void GameObjLifeWithPos::Init()
{
    Component::Init();
    EventHub& hub = EventHub::I();
    hub.OnBulletAdd += Handler(this, &GameObjLifeWithPos::QueueAdd);
    hub.OnBulletReleased += Handler(this, &GameObjLifeWithPos::QueueRemove);
    hub.OnAddActorBuffObj += Handler(this, &GameObjLifeWithPos::QueueAdd);
    hub.OnRemoveActorBuffObj += Handler(this, &GameObjLifeWithPos::QueueRemove);
    hub.OnBeamObjEffect += Handler(this, &GameObjLifeWithPos::QueueAdd);
    hub.OnBeamObjRemove += Handler(this, &GameObjLifeWithPos::QueueRemove);
    hub.OnAfterActorBorn += Handler(this, &GameObjLifeWithPos::QueueAdd);
    hub.OnActorObjDestory += Handler(this, &GameObjLifeWithPos::QueueRemove);
    GameDriver::I().RegUpdate(*this, true);
}

void GameObjLifeWithPos::Register(SkillNode& reportNode, SkillNode& intervalNode)
{
    // Entries whose effector has died are dropped here, before the new one is added.
    registerNode.RemoveIf([](const Weak<SkillNode>& node, const IntervalNodes&) { return !node; });
    registerNode.GetOrAdd(reportNode).Add(intervalNode);
}

void GameObjLifeWithPos::UnRegister(SkillNode& reportNode, SkillNode& intervalNode)
{
    // Running counters are not rebuilt here; that waits until their NeedUpDate is raised.
    if (IntervalNodes* nodes = registerNode.Find(reportNode)) {
        nodes->Remove(intervalNode);
        AddMonoCache.Clear();
    }
}

void GameObjLifeWithPos::QueueAdd(Behaviour& object)
{
    // The empty registry is tested first, which spares the look-up of the origin while no trigger
    // needs it.
    if (!registerNode.Empty() && !SkillNode::BattleEnd() && IntervalNodesOf(OriginOf(object).node))
        AddMonoCache.Add(object);
}

void GameObjLifeWithPos::QueueRemove(Behaviour& object)
{
    // Only counted objects need stopping. Leaving the add queue as well keeps an object that is
    // born and ends between two updates from ever being counted.
    if (Dic.Contains(object))
        RemoveMonoCache.Add(object);
    AddMonoCache.Remove(object);
}

void GameObjLifeWithPos::OnUpdate(float deltaTime)
{
    if (!MapSceneManager::CurMapScene)
        return;

    for (const auto& [object, counter] : Dic) {
        counter->UpDate(deltaTime);
        // Rebuilding after UpDate has returned keeps the countdown list unchanged while it is
        // walked. The exchange clears the flag, so one change causes one rebuild.
        if (std::exchange(counter->NeedUpDate, false))
            if (const IntervalNodes* nodes = IntervalNodesOf(counter->reportNode))
                RestartCounts(*counter, *nodes);
    }

    // Removals go before additions. If a counted bullet is released and used again between two
    // updates, it stands in both queues: its old counter stops here and a new one starts below.
    // The other order would stop the new one.
    for (const Ref<Behaviour>& object : RemoveMonoCache)
        StopCounting(*object);
    RemoveMonoCache.Clear();

    // Starting after the walk means that a new counter gets its first time step in the next frame.
    for (const Ref<Behaviour>& object : AddMonoCache)
        StartCounting(*object);
    AddMonoCache.Clear();
}

void GameObjLifeWithPos::StopCounting(Behaviour& object)
{
    // The local Ref keeps the counter alive until its entry is gone. An object without a counter
    // is ignored.
    if (const Ref<GameObjCount> counter = Dic.GetOr(object)) {
        counter->Release();
        Dic.Remove(object);
    }
}

void GameObjLifeWithPos::StartCounting(Behaviour& object)
{
    // The origin is looked up again, since the object may have ended or its triggers may have gone
    // while it was queued.
    const Origin origin = OriginOf(object);
    const IntervalNodes* nodes = IntervalNodesOf(origin.node);
    if (!nodes)
        return;

    // An object that is added twice without a removal gives its old counter back to the pool
    // first.
    StopCounting(object);
    GameObjCount& counter = *Dic.Add(object, origin.takeCounter());
    // These fields come before RestartCounts, which asks the triggers for their intervals with
    // sender.
    counter.sender = origin.sender;
    counter.MonoObj = object;
    counter.reportNode = origin.node;
    RestartCounts(counter, *nodes);
}

void GameObjLifeWithPos::RestartCounts(GameObjCount& counter, const IntervalNodes& nodes)
{
    // All countdowns begin again, not just the changed one: a trigger that had run 1.5 of its 2
    // waits the full 2 once more.
    counter.ClearCount();
    for (const Weak<SkillNode>& node : nodes)
        counter.AddInterNode(*node);
}

} // namespace Velmora
