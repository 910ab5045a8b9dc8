/*
 * Moves a bullet once per update and decides when its flight is over. OnUpdate picks a mover by
 * the row's move type, and the mover works out the next point and has the collider sweep there.
 * The flown time grows only after the move, so a mover knows the first step by a count of 0. Hover
 * runs last: it holds the bullet at speed 0 and then starts it again the opposite way.
 */
#include "battlefield/bullets/BulletObj.h"

#include "actors/Actor.h"
#include "actors/view/ActorObj.h"
#include "data/rows/ProjectileRows.h"
#include "engine/physics/Collider.h"
#include "shell/GameDriver.h"
#include "skills/attacks/BulletsGroupManger.h"

namespace Velmora {

namespace {

constexpr float spiral_velocity = 0.1f; // the outward drift of a spiral at a speed of 1
constexpr float HomingTurn = 0.3f;      // share of the angle to the target, in each frame
constexpr float LockOnDistance = 2;     // nearer than this a homing bullet heads straight for its target

} // namespace

void BulletObj::OnUpdate(float deltaTime)
{
    if (!actived || GameDriver::I().FrameCount == BornFrame)
        return;
    if (!m_csv) // never started
        return End();

    FlyDistance += m_velocity * deltaTime;
    if (m_csv->move == BulletMoveType::CircleFollowOwner)
        CircleMoveUpdate(deltaTime);
    else if (m_csv->move == BulletMoveType::Spiral)
        SpiralMoveUpdate(deltaTime);
    else
        LinerMoveUpdate(deltaTime);

    c_duration += deltaTime;
    if (m_duration <= c_duration) {
        if (!timeover_hover)
            return Death();
        enterHover = true;
    }
    if (enterHover)
        Hover(deltaTime);
}

void BulletObj::LinerMoveUpdate(float dt)
{
    const Vector2 position = m_object->Position();
    // Home may turn m_dir, so it has to run before the step is worked out.
    const ActorObj* target = m_csv->move == BulletMoveType::Guided ? Home(position) : nullptr;
    if (m_csv->rotation_speed != 0)
        m_object->SetLocalRotation(m_object->LocalRotation() + static_cast<float>(m_csv->rotation_speed));

    const Vector2 step = m_dir * m_velocity * dt;
    // Keeps a fast bullet from overshooting. At speed 10 and a frame of 0.02 s the step is 0.2, so
    // a target 0.15 away becomes the end of the sweep.
    const bool arrives = target && Distance(position, target->Position()) <= step.Length();
    m_collider->SweepTo(*m_object, arrives ? target->Position() : position + step);
}

const ActorObj* BulletObj::Home(Vector2 position)
{
    const ActorObj* target = Shown(m_targetobj);
    if (m_target && !target)
        DropTarget();
    // A dead target steers no more, but its view is still returned, so the sweep can still stop at
    // it.
    if (target && !m_target->IsDead())
        SteerTowards(target->Position() - position);
    return target;
}

void BulletObj::SteerTowards(Vector2 toTarget)
{
    // Farther out the turn eases off: 90 degrees to go gives a turn of 27, then 18.9 of the
    // remaining 63.
    if (toTarget.Length() < LockOnDistance)
        m_dir = toTarget.Normalized();
    else
        m_dir = m_dir.Rotated(SignedAngle(m_dir, toTarget) * HomingTurn).Normalized();
    FaceHeading();
}

void BulletObj::SpiralMoveUpdate(float dt)
{
    const Vector2 position = m_object->Position();
    const Vector2 outwards = position - emitterPos;
    m_dir = Tangent(outwards);
    Vector2 step = m_dir.Normalized() * m_velocity * dt;
    // While hovering the speed is 0 and must not become a divisor.
    if (m_velocity != 0)
        step += outwards.Normalized() * (spiral_velocity / m_velocity) * dt;
    m_collider->SweepTo(*m_object, position + step);
}

void BulletObj::CircleMoveUpdate(float dt)
{
    const Vector2 position = circle_center + Vector2::FromAngle(circle_angle_count) * initial_distance_owner;
    // The first step is a jump onto the circle, which must not hit what lies between.
    if (c_duration == 0)
        m_object->SetPosition(position);
    else
        m_collider->SweepTo(*m_object, position);

    if (const ActorObj* owner = Shown(m_ownerObj))
        circle_center = owner->Position();
    if (const float perimeter = initial_distance_owner * (2 * Pi); perimeter != 0) {
        // Degrees for this frame. A radius of 2 has a perimeter of about 12.57, so a speed of 6.28
        // makes about 180 degrees a second.
        const float turn = m_velocity / perimeter * 360 * dt;
        circle_angle_count += isClockWise ? turn : -turn;
    }
    m_dir = Tangent(circle_center - position);
}

void BulletObj::Hover(float dt)
{
    // Only the first frame of a hover still sees the flying speed, because it is set to 0 just
    // below.
    if (before_hover_velocity == 0)
        before_hover_velocity = m_velocity;
    m_velocity = 0;
    hover_count += dt;
    if (hover_count < hover_time)
        return;

    Init(m_owner, m_csv->tid, CreateProjectileAttr(Owner().Position(), -m_dir), SkillNode, {}, nullptr);
    timeover_hover = enterHover = false;
    m_velocity = before_hover_velocity;
    // In a volley of its own it may hit the same actors on the way back.
    BulletsGroupManger::I().ClearBulletHitCount(*this);
}

} // namespace Velmora
