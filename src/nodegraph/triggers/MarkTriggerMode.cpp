/*
 * Puts a mark on enemies that the parent is about to hit, and fires the children at the marked
 * actor's position when the mark is removed. The hub's before-hit events for bullets, melee,
 * beams, rays and buffs all lead to CreateMark, which decides whether the target qualifies.
 * OnRemoveActorMark then recognises this node's marks by their ReleaseNode. With DirectKillEnemy
 * no marks are made, and OnActorDied fires instead.
 */
#include "nodegraph/triggers/MarkTriggerMode.h"

#include "actors/Actor.h"
#include "actors/ActorExt.h"
#include "battlefield/bullets/ProjectileHitActorDataWrap.h"
#include "data/rows/NodeRows.h"
#include "nodegraph/effects/BeamEffectNode.h"
#include "nodegraph/effects/MeleeEffectNode.h"
#include "nodegraph/effects/RayEffectNode.h"
#include "shell/EventHub.h"
#include "skills/SkillFactory.h"
#include "skills/SkillManager.h"
#include "skills/attacks/ActorMark.h"
#include "skills/attacks/ActorRaySkill.h"
#include "skills/attacks/BeamSkill.h"
#include "skills/buffs/AbnormalBuff.h"

namespace Velmora {

void MarkTriggerMode::StartEffect()
{
    // Each handler added here is taken off again in EndEffect, so a new event needs a line in
    // both.
    SkillTriggerNode::StartEffect();
    EventHub& hub = EventHub::I();
    hub.OnRemoveActorMark += Handler(this, &MarkTriggerMode::OnRemoveActorMark);
    hub.OnBeforeBulletHitActor += Handler(this, &MarkTriggerMode::OnBeforeBulletHitActor);
    hub.OnBeforeMeleeHitActors += Handler(this, &MarkTriggerMode::OnBeforeMeleeHitActors);
    hub.OnBeforeAddActorBuff += Handler(this, &MarkTriggerMode::OnBeforeAddActorBuff);
    hub.OnBeforeBeamHitActors += Handler(this, &MarkTriggerMode::OnBeforeBeamHitActors);
    hub.OnBeforeRaySkillHitActor += Handler(this, &MarkTriggerMode::OnBeforeRaySkillHitActor);
    hub.OnActorDied += Handler(this, &MarkTriggerMode::OnActorDied);
}

void MarkTriggerMode::EndEffect()
{
    SkillTriggerNode::EndEffect();
    EventHub& hub = EventHub::I();
    hub.OnRemoveActorMark -= Handler(this, &MarkTriggerMode::OnRemoveActorMark);
    hub.OnBeforeBulletHitActor -= Handler(this, &MarkTriggerMode::OnBeforeBulletHitActor);
    hub.OnBeforeMeleeHitActors -= Handler(this, &MarkTriggerMode::OnBeforeMeleeHitActors);
    hub.OnBeforeAddActorBuff -= Handler(this, &MarkTriggerMode::OnBeforeAddActorBuff);
    hub.OnBeforeBeamHitActors -= Handler(this, &MarkTriggerMode::OnBeforeBeamHitActors);
    hub.OnBeforeRaySkillHitActor -= Handler(this, &MarkTriggerMode::OnBeforeRaySkillHitActor);
    hub.OnActorDied -= Handler(this, &MarkTriggerMode::OnActorDied);
}

void MarkTriggerMode::CreateMark(Actor* releaser, Actor& target, const SkillNode* node)
{
    // The hub reports hits of other nodes too, so only those made by the parent count. A hit
    // without a releaser, or on someone who is not the releaser's enemy, leaves no mark.
    if (!releaser || node != ParentNode() || !ActorExt::IsEnemy(*releaser, target))
        return;
    const NodeEvent event = Row().event_id;
    // A KillEliteOrBoss node that hits an ordinary enemy stops here, so the later removal has
    // nothing to fire. Other events, apart from DirectKillEnemy, mark any enemy.
    if (event == NodeEvent::DirectKillEnemy ||
        (event == NodeEvent::KillEliteOrBoss && !ActorExt::IsEliteOrBoss(Require(target.Csv))))
        return;

    auto& mark = Require(SkillFactory::I().CreateMapFuncSkill("MarkTriggerNodeMark", target)->As<ActorMark>());
    // Both fields are set before the mark is handed over, because OnRemoveActorMark finds its node
    // by the first and passes the second to the children as sender.
    mark.ReleaseNode = this;
    mark.Releaser = releaser;
    SkillManager::I().AddActorMark(mark);
}

void MarkTriggerMode::OnBeforeBulletHitActor(ProjectileHitActorDataWrap& hit)
{
    CreateMark(hit.owner, *hit.target, hit.SkillNode);
}

void MarkTriggerMode::OnBeforeMeleeHitActors(MeleeEffectNode& node, Actor* atker, const ActorList& targets)
{
    for (const Ref<Actor>& target : targets)
        CreateMark(atker, *target, &node);
}

void MarkTriggerMode::OnBeforeBeamHitActors(BeamSkill& beam, const ActorList& targets)
{
    for (const Ref<Actor>& target : targets)
        CreateMark(beam.Releaser, *target, beam.ReleaserNode);
}

void MarkTriggerMode::OnBeforeRaySkillHitActor(ActorRaySkill& ray, Actor& target)
{
    CreateMark(ray.Releaser, target, ray.ReleaseNode);
}

void MarkTriggerMode::OnBeforeAddActorBuff(ActorBuff& buff)
{
    // Only abnormal buffs count as a hit; others from the same parent leave no mark.
    if (buff.Is<AbnormalBuff>())
        CreateMark(buff.Releaser, *buff.Owner, buff.ReleaseNode);
}

void MarkTriggerMode::OnRemoveActorMark(ActorMark& mark)
{
    // Marks of other nodes arrive here as well. The position is that of the marked actor, read at
    // removal, so it may differ from where the hit landed.
    if (mark.ReleaseNode == this && !BattleEnd())
        Fire<IEffectWithPos>(mark.Releaser, mark.Owner->Position());
}

void MarkTriggerMode::OnActorDied(Actor& target, Actor* atker, SkillNode* node)
{
    // The killing node itself must be the parent. A kill by another node does not count, even if
    // the parent had hit the target earlier.
    if (node == ParentNode() && Row().event_id == NodeEvent::DirectKillEnemy)
        Fire<IEffectWithPos>(atker, target.Position());
}

} // namespace Velmora
