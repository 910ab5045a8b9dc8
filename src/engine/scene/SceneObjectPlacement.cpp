#include "engine/scene/SceneObject.h"

#include "engine/scene/Layers.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

namespace Engine {
namespace {

uint64_t teleportsSoFar = 0;

// Where a point of the world lies in the space of a parent. Most parents neither turn nor scale, and their axes are
// then (1, 0) and (-0, 1), the second being the first turned a quarter. With the axes known, the general inverse needs
// no division and gives the same bits. They are compared bit for bit, as axes with other zeros give other zeros.
Vector2 ToLocal(const SceneObject& parent, Vector2 world)
{
    constexpr Vector2 Right{1, 0};
    constexpr Vector2 Up = Right.Perpendicular();
    const Affine& placement = parent.LocalToWorld();
    const bool unturned = std::bit_cast<uint64_t>(placement.xAxis) == std::bit_cast<uint64_t>(Right) &&
                          std::bit_cast<uint64_t>(placement.yAxis) == std::bit_cast<uint64_t>(Up);
    return (unturned ? Affine{Right, Up, placement.origin}.Inverse() : placement.Inverse()).Point(world);
}

} // namespace

// A body moves several times in a step and between two drawings, and its children are stale after the first move. So
// an object remembers which children found their worlds since, and its later moves visit only those: mostly none, or
// the one or two that a step reads between two drawings.
void SceneObject::InvalidateWorld() const
{
    if (m_worldIsStale)
        return;
    m_worldIsStale = true;
    // Most objects that go stale have no fresh children, which is asked here without a call.
    if (m_freshChildCount != 0)
        InvalidateChildren();
}

void SceneObject::InvalidateChildren() const
{
    const uint8_t freshCount = m_freshChildCount;
    if (freshCount == 0)
        return;
    m_freshChildCount = 0;
    if (freshCount > FreshChildSlots) {
        for (const Ref<SceneObject>& child : m_children) {
            if (child->m_listedAsFresh)
                child->m_listedAsFresh = false;
            child->InvalidateWorld();
        }
        return;
    }
    for (const SceneObject* child : std::span(m_freshChildren).first(freshCount)) {
        child->m_listedAsFresh = false;
        child->InvalidateWorld();
    }
}

// A child that went stale by a change of its own and was found again is listed already. Past the slots, no child is
// listed any more, as the next move visits every child; the two in the slots still say that they are until then.
void SceneObject::NoteFreshChild(const SceneObject& child) const
{
    const uint8_t count = m_freshChildCount;
    if (count > FreshChildSlots || child.m_listedAsFresh)
        return;
    if (count < FreshChildSlots) {
        m_freshChildren[count] = &child;
        child.m_listedAsFresh = true;
    }
    m_freshChildCount = count + 1;
}

// Once more children were fresh than there are slots, the next move walks the whole list of children, which the
// leaving child is no longer in: only a listed slot has to let it go.
void SceneObject::ForgetFreshChild(const SceneObject& child)
{
    child.m_listedAsFresh = false;
    if (m_freshChildCount > FreshChildSlots)
        return;
    const auto listed = std::span(m_freshChildren).first(m_freshChildCount);
    if (const auto place = std::ranges::find(listed, &child); place != listed.end()) {
        *place = listed.back();
        --m_freshChildCount;
    }
}

// Whatever hangs below a stale world is stale too, so a world found anew has only stale children.
void SceneObject::UpdateWorld() const
{
    // A step and a drawing read only the first line of an object that stands still, and a field that comes to sit in
    // front of these would push them into the next. Fields lie in the order of their declarations, so the layer and
    // the flags before m_world are in it too. The class is not of standard layout, but both compilers give offsetof
    // its plain meaning.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(SceneObject, m_world) + sizeof(m_world) <= 64);
    static_assert(offsetof(SceneObject, m_teleportsAbove) + sizeof(m_teleportsAbove) <= 64);
#pragma GCC diagnostic pop
    static_assert(Layers::MaxCount <= UINT8_MAX + 1);
    static_assert(FreshChildSlots + 1 < 1 << 2, "the count of fresh children must fit its bits");
    const Vector2 mirror{m_halfTurned ? -1.0f : 1.0f, 1};
    const Affine local{m_turn * m_scale.x * mirror, m_turn.Perpendicular() * m_scale.y * mirror, m_position};
    if (m_parent) {
        m_world = m_parent->LocalToWorld() * local;
        m_teleportsAbove = std::max(m_lastTeleport, m_parent->m_teleportsAbove);
        m_parent->NoteFreshChild(*this);
    } else {
        m_world = local;
        m_teleportsAbove = m_lastTeleport;
    }
    // A stale world lists no children: the list was emptied when it went stale, and no child is found while it is.
    m_worldIsStale = false;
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
    // Most moves find no child to visit, which is asked here without a call.
    if (m_freshChildCount != 0)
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
    SetLocalPosition(m_parent ? ToLocal(*m_parent, position) : position);
}

void SceneObject::GlideTo(Vector2 position)
{
    const Vector2 local = m_parent ? ToLocal(*m_parent, position) : position;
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
