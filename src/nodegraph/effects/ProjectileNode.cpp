/*
 * Fires bullets by describing a shot and leaving the flight to whoever listens on the hub. The
 * public Effect overloads lead to the one with a follower, which fills a ProjectileDataWrap and
 * sends it out. Hits come back through OnNotifyBulletHitActor, and reports about flying bullets go
 * on to an interval node. Both arrive only between StartEffect and EndEffect.
 */
#include "nodegraph/effects/ProjectileNode.h"

#include "actors/Actor.h"
#include "battlefield/bullets/BulletObj.h"
#include "battlefield/bullets/ProjectileDataWrap.h"
#include "battlefield/bullets/ProjectileHitActorDataWrap.h"
#include "data/rows/NodeRows.h"
#include "nodegraph/SkillNodeCsvEx.h"
#include "shell/EventHub.h"
#include "skills/damage/ParameterCal.h"

namespace Velmora {

void ProjectileNode::SetCsvData_Internal(const Velmora::CsvSkillNode& row, DRandom& generator)
{
    // The base goes first because the calls below are handed this node. They also share one
    // generator, so a change in their order can change the values they get.
    SkillEffectNode::SetCsvData_Internal(row, generator);
    EmitterID = row.emitter_id;
    bulletSpeed = SkillNodeCsvEx::GetBulletSpeed(*this, generator);
    PenetrateCount = SkillNodeCsvEx::GetBulletPenetrateCount(*this, generator);
    ChainCount = SkillNodeCsvEx::GetBulletChainCount(*this, generator);
    BulletCount = SkillNodeCsvEx::GetBulletCount(*this, generator);
    MaxBulletCount = SkillNodeCsvEx::GetMaxBulletCount(*this, generator);
    // A limit of 0 is only logged; the row is still loaded.
    if (MaxBulletCount == 0)
        Log::Info("-------- MaxBulletCount == 0,id = {0} --------------", row.id);
}

void ProjectileNode::StartEffect()
{
    SkillEffectNode::StartEffect();
    EventHub& hub = EventHub::I();
    hub.OnBulletHitActor += Handler(this, &ProjectileNode::OnNotifyBulletHitActor);
    hub.OnGameobjectReportBullet += Handler(this, &ProjectileNode::OnGameobjectReportBullet);
}

void ProjectileNode::EndEffect()
{
    SkillEffectNode::EndEffect();
    // Tells the listeners that this node no longer works, so that they can deal with what it has
    // fired.
    EventHub::I().NotifyOnProjectileNodeLoseEffect(*this);
    EventHub& hub = EventHub::I();
    hub.OnBulletHitActor -= Handler(this, &ProjectileNode::OnNotifyBulletHitActor);
    hub.OnGameobjectReportBullet -= Handler(this, &ProjectileNode::OnGameobjectReportBullet);
}

int32_t ProjectileNode::BulletSpeed(const Actor* attacker) const
{
    // The stored speed is the base value, and the attacker's bonuses are added at each shot. The
    // result stays in hundredths: 250 means 2.5 units per second.
    return ToInt(ParameterCal::GetBulletSpeedWithAddScale(static_cast<float>(bulletSpeed), attacker, this));
}

void ProjectileNode::Effect(Actor* sender)
{
    Effect(sender, Require(sender).Position());
}

void ProjectileNode::Effect(Actor* sender, const ActorList& targets)
{
    ReleaseSkill(sender);
    // The shot starts at the target's own position, so the target is passed as follower. Otherwise
    // the bullet could hit it at once. ReleaseSkill has run once for the whole list.
    for (const Ref<Actor>& target : targets)
        Effect(sender, target, target->Position());
}

void ProjectileNode::Effect(Actor* sender, Vector2 pos)
{
    ReleaseSkill(sender);
    // The sender is the follower here, which puts it on the ignore list even when pos is somewhere
    // else.
    Effect(sender, sender, pos);
}

void ProjectileNode::Effect(Actor* sender, Actor* follower, Vector2 pos)
{
    if (BattleEnd())
        return;
    // A node without a UID does not shoot; it leaves a line in the log instead.
    if (UID.empty())
        return Log::Info("skillnode {0} null uid ,isEffect {1}", ToString(), Effecting);

    // The object comes from a pool and may have served an earlier shot, so a new field of the wrap
    // has to be set here as well or it could carry an old value.
    ProjectileDataWrap& shot = *ObjectPool<ProjectileDataWrap>::I().Get();
    shot.SkillNode = this;
    shot.BulletSpeed = BulletSpeed(sender);
    shot.Atker = sender;
    // Without a follower nobody is added to the ignore list.
    if (follower)
        shot.IgnoreTargets.emplace_back(follower);
    shot.startPos = pos;
    shot.PenetrateCount = PenetrateCount;
    shot.ChainCount = ChainCount;
    shot.BulletCount = BulletCount;
    shot.BulletDuration = Duration();
    EventHub::I().NotifyProjectileNodeShoot(*this, shot);
}

void ProjectileNode::OnNotifyBulletHitActor(ProjectileHitActorDataWrap& hit)
{
    // The wrap names the node that fired, which sorts out the hits of other projectile nodes. Hits
    // that land after the battle has ended do nothing.
    if (hit.SkillNode == this && !BattleEnd())
        HitActors(hit.owner, {hit.target});
}

void ProjectileNode::OnGameobjectReportBullet(SkillNode* reportNode, SkillNode* intervalNode, Actor* sender,
                                              BulletObj& bullet)
{
    // The bullet's own object is passed on, so the interval node works from where the bullet is.
    if (OwnsReport(reportNode, intervalNode))
        PassReport(*intervalNode, sender, {&bullet.Owner()});
}

} // namespace Velmora
