/*
 * Decides what a bullet may hit and how it reacts. A trigger contact is filtered by OnTriggerEnter
 * and CanHit, then goes to HitActor or Hit_NotUnit, which tell the listeners first and then choose
 * the reaction from the hit type. Reactions end the bullet, let it pass, turn it, send it on to
 * another actor or break it into fragments. Listeners may return the bullet to its pool during an
 * event, so a PoolHandle taken beforehand is checked before the bullet is used again.
 */
#include "battlefield/bullets/BulletObj.h"

#include "actors/view/ActorObj.h"
#include "base/Lists.h"
#include "battlefield/MapEx.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "battlefield/bullets/ProjectileHitActorDataWrap.h"
#include "battlefield/effects/AttackTargets.h"
#include "data/rows/ProjectileRows.h"
#include "engine/physics/Collider.h"
#include "framework/random/RandomUtils.h"
#include "framework/util/Texts.h"
#include "nodegraph/effects/ProjectileNode.h"
#include "progress/Player.h"
#include "shell/EventHub.h"
#include "skills/attacks/BulletsGroupManger.h"

namespace Velmora {

namespace {

constexpr int ScatterAngle = 60; // degrees to either side
constexpr float ChainSpeedFactor = 2;

// The phasing player has a second collider, on a child of its view.
ActorObj* ViewBehind(const Collider& collider)
{
    return collider.Owner().GetInParents<ActorObj>();
}

bool IsPlayer(const Actor* actor)
{
    return actor && actor == Player::GetPlayer();
}

} // namespace

void BulletObj::OnTriggerEnter(Collider& other)
{
    if (!actived || !m_csv)
        return;
    ActorObj* view = ViewBehind(other);
    if (view) {
        Actor* actor = view->Actor;
        // Noted before any filter, so that OnTriggerExit finds an entry to remove even for actors
        // the bullet passes through.
        OnTriggerActors.emplace_back(actor);
        if (ListContains(IgnoreActors, actor))
            return;
        // Only the result of the lookup counts here; the number it yields is not used.
        if (int32_t unused = 0; actor == m_owner && IsPlayer(actor) && m_csv->TryGetInt("touchplayerdestory", unused))
            return Destroy(true);
        if (!CanHit(*actor))
            return;
    }
    if (!MapSceneManager::CurMapScene)
        return;
    Ani_Hit();
    if (view)
        HitActor(*view);
    else
        Hit_NotUnit(other.Owner());
}

void BulletObj::OnTriggerExit(Collider& other)
{
    if (const ActorObj* view = actived ? ViewBehind(other) : nullptr)
        RemoveFirst(OnTriggerActors, view->Actor.Get());
}

// The order matters. The ignore list beats everything, and a chaining bullet may return to an
// actor that allows it, even its owner, because that test stands before the one that rules the
// owner out. A homing target counts as hittable even when it is no enemy.
bool BulletObj::CanHit(const Actor& actor) const
{
    if (ListContains(m_ignore, &actor))
        return false;
    if (Chaining && actor.CanChainSelf)
        return true;
    if (&actor == m_owner)
        return false;
    return AttackTargets::IsEnemy(m_owner, actor) || &actor == m_target ||
           (IsPlayer(m_owner) && actor.Team == Team::CanHitByPlayerSummoned);
}

bool BulletObj::IgnoreCheckCanHitByGroupLimit() const
{
    return m_csv->move == BulletMoveType::Spiral || m_csv->move == BulletMoveType::CircleFollowOwner;
}

// Takes a snapshot of the bullet for the listeners. The chain jumps already made come from the
// difference: with 3 at the start and 1 left, currentChainTimes is 2.
ProjectileHitActorDataWrap BulletObj::HitRecord(Actor& target, Vector2 pos, Vector2 dir)
{
    return {.SkillNode = SkillNode,
            .bulletObj = this,
            .m_csv = m_csv,
            .owner = m_owner,
            .target = &target,
            .pos = pos,
            .dir = dir,
            .remainChainTimes = m_chain_count,
            .currentChainTimes = ori_chain_count - m_chain_count,
            .FlyDistance = FlyDistance,
            .DutrationTime = m_duration,
            .FlyTime = c_duration};
}

void BulletObj::HitActor(ActorObj& view)
{
    const Victim victim{*view.Actor, view.Position(), view.ActorCenter()};
    // The group check is called for spirals and circles too, but its refusal does not stop them.
    if (!BulletsGroupManger::I().CheckBulletCanEffect(*this, victim.actor) && !IgnoreCheckCanHitByGroupLimit())
        return;

    const PoolHandle<BulletObj> self(this);
    // Remembered so that the end of this method can tell whether the reaction has picked a new
    // target.
    const Actor* target = m_target;
    // The reported point lies halfway between the two: a victim at x = 4 and a bullet at x = 3
    // give 3.5.
    ProjectileHitActorDataWrap hit = HitRecord(victim.actor, (victim.position + Owner().Position()) / 2, m_dir);
    EventHub::I().NotifyBulletHitActor(hit);
    if (!IsStillOut(self))
        return;

    if (victim.actor.Type() == ActorType::Wall)
        Hit_NotUnit(view.Owner());
    else if (victim.actor.Type() == ActorType::Unit)
        Hit_Unit(victim);
    // A homing bullet is done with its target, unless a chain has given it the next.
    if (self && m_target == target)
        DropTarget();
}

// About the tangent at the contact, which is not made unit length: the further from the centre, the sharper the turn.
Vector2 BulletObj::MirrorDir(Vector2 contact) const
{
    const Vector2 tangent = (contact - Owner().Position()).Perpendicular();
    return m_dir - 2 * Dot(m_dir, tangent) * tangent;
}

// Serves plain obstacles and also actors of the Wall type, which HitActor passes on.
void BulletObj::Hit_NotUnit(SceneObject& obstacle)
{
    const Vector2 contact = obstacle.Position();
    // The event takes the owner by reference, so a bullet without one skips it and goes straight
    // to its reaction.
    if (m_owner) {
        const PoolHandle<BulletObj> self(this);
        EventHub::I().NotifyButtleHitNotActor(obstacle, *m_owner, (contact + Owner().Position()) / 2, m_dir);
        if (!IsStillOut(self))
            return;
    }
    switch (m_csv->hit_not_unit) {
    case BulletHitType_NotUnit::Unknown:
    case BulletHitType_NotUnit::Destroy: return Destroy(true);
    case BulletHitType_NotUnit::Reflection: return Reflection(MirrorDir(contact));
    case BulletHitType_NotUnit::Scattering: return Scattering(MirrorDir(contact));
    case BulletHitType_NotUnit::Reverse: return ReverseDir(-m_dir);
    // Only raises the flag; OnUpdate does the waiting and the flight back.
    case BulletHitType_NotUnit::Hover: enterHover = true; return;
    case BulletHitType_NotUnit::Penetrate: return;
    case BulletHitType_NotUnit::ChangeDirAndScattering: return ChangeDirAndScattering(MirrorDir(contact));
    }
}

void BulletObj::Hit_Unit(const Victim& victim)
{
    switch (m_hit_unit) {
    case BulletHitType_Unit::Unknown:
    case BulletHitType_Unit::Destroy: return Destroy(true);
    case BulletHitType_Unit::Chain:
    // Both types use up the penetrations first and only then try to chain. With a penetrate_count
    // of 2 the first two hits pass through and the third goes to Chain.
    case BulletHitType_Unit::Penetrate: return CanPenetrate() ? Penetrate(m_dir) : Chain(victim);
    case BulletHitType_Unit::Scattering: return Scattering(MirrorDir(victim.position));
    case BulletHitType_Unit::ReverseDir: return ReverseDir(-m_dir);
    case BulletHitType_Unit::ChangeDirAndScattering: return ChangeDirAndScattering(MirrorDir(victim.position));
    }
}

bool BulletObj::CanPenetrate() const
{
    return penetrate_count == -1 || c_penetrate_count < penetrate_count;
}

void BulletObj::Penetrate(Vector2 /*dir*/)
{
    if (CanPenetrate())
        ++c_penetrate_count;
    else
        Destroy(false);
}

// Sends the bullet from the victim to the nearest actor within m_chain_range that it has not
// chained from before. It restarts the same bullet through Init instead of taking another from the
// pool. With no jumps left, no scene or no candidate, the bullet is destroyed.
void BulletObj::Chain(const Victim& victim)
{
    const MapScene* scene = MapSceneManager::CurMapScene;
    if (m_chain_count == 0 || !scene)
        return Destroy(false);
    const ActorObj* next = scene->FindNearestActorFromPos(victim.position, [&](ActorObj& view) {
        const Actor* actor = view.Actor;
        return Distance(view.Position(), victim.position) <= m_chain_range && actor != &victim.actor &&
               !ListContains(m_ignore, actor) &&
               (AttackTargets::IsEnemy(m_owner, *actor) || (actor == m_owner && actor->CanChainSelf));
    });
    if (!next)
        return Destroy(false);

    // Has to come before Init, because isNew reads this list and must already refuse the victim.
    m_ignore.emplace_back(victim.actor);
    const ActorFilter isNew = [this](Actor& actor) { return !ListContains(m_ignore, &actor); };
    const ProjectileAttr jump = CreateProjectileAttr(victim.center, next->ActorCenter() - victim.center);
    Init(m_owner, m_csv->tid, jump, SkillNode, isNew, nullptr);
    --m_chain_count;
    // Set after Init, so that the chain speed is the one that stays. node_velocity is in
    // hundredths: 600 becomes 6, doubled to 12 units a second.
    m_velocity = node_velocity / 100 * ChainSpeedFactor;
    Chaining = true;
}

// Fires the fragments around `dir` and leaves the parent's fate to the caller. False means that a
// listener took the parent back to its pool, so the caller must not touch it. Reaching the cap
// merely cuts the volley short and still returns true.
bool BulletObj::Split(Vector2 dir)
{
    const PoolHandle<BulletObj> self(this);
    // The fragments share one new group, apart from the parent's volley.
    const std::string volley = FC::CreateUID();
    const ActorFilter isOther = [this](Actor& actor) { return &actor != m_owner && &actor != m_target; };
    for (int32_t i = 0; i < m_csv->scattering_count; ++i) {
        // The node's cap also holds a row that scatters into itself.
        const MapScene* scene = MapSceneManager::CurMapScene;
        if (!scene || !scene->CanAddBulletByFrameCount(SkillNode->As<ProjectileNode>()))
            break;
        BulletObj& fragment = Require(ObjectPool<BulletObj>::I().Get());
        BulletsGroupManger::I().AddBulletGroup(volley, &fragment);
        fragment.InitRes(AniFolderName, SuffixName);
        fragment.ScaleFor(m_csv->scattering_id);
        // A parent that scatters while hovering has speed 0, so its fragments take the speed it
        // had before.
        fragment.m_velocity = m_velocity != 0 ? m_velocity : before_hover_velocity;
        fragment.node_velocity = node_velocity;
        fragment.m_duration = m_duration;
        const auto turn = static_cast<float>(RandomUtils::Random(-ScatterAngle, ScatterAngle));
        const ProjectileAttr attr = CreateProjectileAttr(Owner().Position(), dir.Rotated(turn));
        fragment.Init(m_owner, m_csv->scattering_id, attr, SkillNode, isOther, nullptr);
        EventHub::I().NotifyOnBulletAdd(fragment);
        if (!IsStillOut(self))
            return false;
    }
    return true;
}

void BulletObj::Scattering(Vector2 dir)
{
    if (Split(dir))
        Destroy(false);
}

void BulletObj::ChangeDirAndScattering(Vector2 dir)
{
    if (Split(dir))
        Redirect(dir);
}

void BulletObj::Reflection(Vector2 dir)
{
    // With a reflection_count of 2 the bullet bounces twice, and the third contact destroys it.
    if (c_reflection >= m_csv->reflection_count)
        return Destroy(false);
    ++c_reflection;
    Redirect(dir);
}

void BulletObj::ReverseDir(Vector2 dir)
{
    Redirect(dir);
    // CircleMoveUpdate turns by this flag and not by the heading, so a circling bullet goes back
    // only because the flag flips.
    isClockWise = !isClockWise;
}

// Restarts the bullet where it stands. Passing on the time already flown keeps a bounce from
// lengthening its life.
void BulletObj::Redirect(Vector2 dir)
{
    SetStartValue(CreateProjectileAttr(Owner().Position(), dir), c_duration);
    FaceHeading();
}

// Raises a hit event for the units inside the collider's bounds, without running the bullet's own
// reaction. Once a listener has released the bullet, the rest of the loop does nothing.
void BulletObj::HitCheck()
{
    const PoolHandle<BulletObj> self(this);
    const Rect bounds = m_collider->Bounds();
    const Vector2 position = Owner().Position();
    const Vector2 right = Owner().Right();
    for (const Ref<Actor>& actor : AttackTargets::InRectangle(position, right, bounds.width, bounds.height)) {
        if (actor->Type() != ActorType::Unit || !IsStillOut(self))
            continue;
        ProjectileHitActorDataWrap hit = HitRecord(*actor, position, right);
        EventHub::I().NotifyBulletHitActor(hit);
    }
}

void BulletObj::ChargeFire()
{
    const int32_t tid = Require(m_csv).tid;
    ExcuteChargeResult();
    // Sent after the charge result, so the listeners get the heading that the result has left.
    EventHub::I().NotifyOnBulletChargeOver(tid, Owner().Position(), m_dir);
}

void BulletObj::ExcuteChargeResult()
{
    // The random heading is taken from the one at the last start, not from the current one. Other
    // charge results do nothing here.
    if (m_csv->chargeresult == BulletChargeResult::ChangeDirAndScattering)
        ChangeDirAndScattering(MapEx::GetRandomDir(ori_dir, Player::I().BattleDRandom));
}

} // namespace Velmora
