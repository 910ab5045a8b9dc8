#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace Engine {
namespace {

uint64_t teleportsSoFar = 0;

} // namespace

// A body moves several times in a step and between two drawings, and its children are stale after the first move. So
// an object remembers that, and later moves visit none of them until one of their worlds is found again.
void SceneObject::InvalidateWorld()
{
    if (std::exchange(m_worldIsStale, true))
        return;
    InvalidateChildren();
}

void SceneObject::InvalidateChildren()
{
    if (std::exchange(m_childrenAreStale, true))
        return;
    for (const Ref<SceneObject>& child : m_children)
        child->InvalidateWorld();
}

// Whatever hangs below a stale world is stale too, so a world found anew has only stale children.
void SceneObject::UpdateWorld() const
{
    const Vector2 mirror{m_halfTurned ? -1.0f : 1.0f, 1};
    const Affine local{m_turn * m_scale.x * mirror, m_turn.Perpendicular() * m_scale.y * mirror, m_position};
    if (m_parent) {
        m_world = m_parent->LocalToWorld() * local;
        m_teleportsAbove = std::max(m_lastTeleport, m_parent->m_teleportsAbove);
        m_parent->m_childrenAreStale = false;
    } else {
        m_world = local;
        m_teleportsAbove = m_lastTeleport;
    }
    m_worldIsStale = false;
    m_childrenAreStale = true;
}

// A move changes only the origin of a world placement, so one that is up to date follows the move at once, as
// UpdateWorld would find it, and only what hangs below goes stale. An object that a destruction cut loose keeps the
// world of its old parent until it is asked anew, as before.
void SceneObject::MoveWorld()
{
    if (m_worldIsStale || !(m_parent || m_isRoot))
        return InvalidateWorld();
    if (m_parent) {
        m_world.origin = m_parent->m_world.Point(m_position);
        m_teleportsAbove = std::max(m_lastTeleport, m_parent->m_teleportsAbove);
    } else {
        m_world.origin = m_position;
        m_teleportsAbove = m_lastTeleport;
    }
    InvalidateChildren();
}

void SceneObject::SetLocalPosition(Vector2 position)
{
    m_position = position;
    m_lastTeleport = ++teleportsSoFar;
    MoveWorld();
}

void SceneObject::SetPosition(Vector2 position)
{
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

void SceneObject::GlideTo(Vector2 position)
{
    const Vector2 local = m_parent ? m_parent->InverseTransformPoint(position) : position;
    // Bit for bit, or a zero that changed its sign would keep a world found with the other.
    if (std::bit_cast<uint64_t>(std::exchange(m_position, local)) != std::bit_cast<uint64_t>(local))
        MoveWorld();
}

void SceneObject::SetLocalScale(Vector2 scale)
{
    if (std::exchange(m_scale, scale) != scale)
        InvalidateWorld();
}

Vector2 SceneObject::WorldScale() const
{
    return m_parent ? m_parent->WorldScale() * m_scale : m_scale;
}

void SceneObject::SetLocalRotation(float degrees)
{
    if (std::exchange(m_rotation, degrees) == degrees)
        return;
    m_turn = Vector2::FromAngle(degrees);
    InvalidateWorld();
}

// Seen through a half turn, the parent's rotation runs the other way.
float SceneObject::Rotation() const
{
    const float outer = m_parent ? m_parent->Rotation() : 0;
    return m_rotation + (m_halfTurned ? -outer : outer);
}

void SceneObject::SetRotation(float degrees)
{
    const float outer = m_parent ? m_parent->Rotation() : 0;
    SetLocalRotation(degrees - (m_halfTurned ? -outer : outer));
}

void SceneObject::SetHalfTurned(bool halfTurned)
{
    if (std::exchange(m_halfTurned, halfTurned) != halfTurned)
        InvalidateWorld();
}

bool SceneObject::IsHalfTurnedInWorld() const
{
    return m_halfTurned != (m_parent && m_parent->IsHalfTurnedInWorld());
}

Vector2 SceneObject::Right() const
{
    Vector2 right = Vector2::Right;
    for (const SceneObject* object = this; object; object = object->m_parent) {
        right = object->m_turn * right.x + object->m_turn.Perpendicular() * right.y;
        if (object->m_halfTurned)
            right.x = -right.x;
    }
    return right;
}

void SceneObject::SetRight(Vector2 direction)
{
    SetHalfTurned(false);
    if (IsHalfTurnedInWorld())
        direction.x = -direction.x;
    SetRotation(direction.Angle());
}

} // namespace Engine
