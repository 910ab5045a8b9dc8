/*
 * Fires rays at the nearest enemies around a centre and turns their hits into child triggers and
 * damage. Effect_Inside gathers the targets through Offer and creates the rays; a hit comes back
 * through the hub, where OnRaySkillHitActor picks out those of this node. Hits are heard between
 * StartEffect and EndEffect, so a ray that lands outside that time has no effect through this
 * node.
 */
#include "nodegraph/effects/RayEffectNode.h"

#include "actors/Actor.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "nodegraph/SkillNodeCsvEx.h"
#include "nodegraph/SkillNodeEx.h"
#include "shell/EventHub.h"
#include "skills/attacks/ActorRaySkill.h"

namespace Velmora {
namespace {

struct Candidate {
    Actor* actor;
    float distance;
};

// Keeps the `capacity` nearest candidates, the farthest first. Among equals, a later one stands before the earlier
// while there is room and behind them afterwards, and never displaces one.
void Offer(std::vector<Candidate>& table, size_t capacity, Candidate candidate)
{
    // The capacity must be at least 1, since a full table is taken to have a front. With capacity
    // 2 and distances 9, 5, a candidate at 7 drops the 9 and leaves 7, 5.
    const bool full = table.size() == capacity;
    if (full && candidate.distance >= table.front().distance)
        return;
    if (full)
        table.erase(table.begin());
    const auto place = std::ranges::find_if(table, [&](const Candidate& kept) {
        return full ? kept.distance < candidate.distance : kept.distance <= candidate.distance;
    });
    table.insert(place, candidate);
}

} // namespace

void RayEffectNode::SetCsvData_Internal(const Velmora::CsvSkillNode& row, DRandom& generator)
{
    SkillEffectNode::SetCsvData_Internal(row, generator);
    EffectRange = SkillNodeCsvEx::GetMaxRayEffectRange(*this, generator);
    EffectCount = SkillNodeCsvEx::GetMaxRayEffectCount(*this, generator);
}

void RayEffectNode::StartEffect()
{
    SkillEffectNode::StartEffect();
    EventHub& hub = EventHub::I();
    hub.OnRaySkillHitActor += Handler(this, &RayEffectNode::OnRaySkillHitActor);
}

void RayEffectNode::EndEffect()
{
    SkillEffectNode::EndEffect();
    EventHub& hub = EventHub::I();
    hub.OnRaySkillHitActor -= Handler(this, &RayEffectNode::OnRaySkillHitActor);
}

void RayEffectNode::Effect(Actor* sender)
{
    Effect_Inside(sender, Require(sender).Position());
}

void RayEffectNode::Effect(Actor* sender, const ActorList& targets)
{
    // Every target is the centre of its own search: three targets with an EffectCount of 2 can
    // give six rays, and one enemy can be chosen more than once.
    for (const Ref<Actor>& target : targets)
        Effect_Inside(sender, target->Position());
}

void RayEffectNode::Effect_Inside(Actor* sender, Vector2 center)
{
    // A count of 0 has to stop here, because Offer cannot work with an empty capacity.
    if (EffectCount <= 0 || BattleEnd() || !MapSceneManager::CurMapScene->CheckRayCanAdd(*this))
        return;
    ReleaseSkill(sender);

    std::vector<Candidate> nearest;
    for (const auto& [actor, view] : MapSceneManager::CurMapScene->ActorDic) {
        const float distance = Distance(center, actor->Position());
        if (distance <= EffectRange && actor->State == ActorState::Alive && CanEffectActor(sender, *actor))
            Offer(nearest, EffectCount, {actor, distance});
    }
    // The rays are created after the scan, so what they set off cannot disturb the walk over
    // ActorDic. The battle may end between two rays, hence the test inside the loop.
    for (const Candidate& chosen : nearest)
        if (!BattleEnd())
            SkillNodeEx::CreateAndAddActorRaySkill(*this, sender, *chosen.actor);
}

void RayEffectNode::OnRaySkillHitActor(ActorRaySkill& ray, Actor& target)
{
    // The hub also reports rays that other nodes released.
    if (ray.ReleaseNode != this || target.IsDead())
        return;
    Actor* releaser = ray.Releaser;
    const ActorList targets{target};
    EventHub::I().NotifyOnSkillNodeHitActors(*this, releaser, targets);
    TriggerChildren(releaser, NodeEvent::Hit, targets);
    ResolvesDamage(releaser, target);
}

} // namespace Velmora
