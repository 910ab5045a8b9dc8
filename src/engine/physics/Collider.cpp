#include "engine/physics/Collider.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/ContactWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Collider::Collider(Form form) : m_form(form) {}

Collider::~Collider()
{
    if (m_slot != Unlisted) {
        ContactWorld::I().Forget(*this);
    }
}

void Collider::Bind(Fields& fields)
{
    Behaviour::Bind(fields);
    fields.Optional("offset", offset);
    fields.Optional("isTrigger", isTrigger);
}

void Collider::OnEnable()
{
    m_bodyKnown = false;
    ContactWorld::I().Add(*this);
}

void Collider::OnDisable()
{
    if (m_slot != Unlisted) {
        ContactWorld::I().m_entries[m_slot].ticket = 0;
    }
}

void Collider::OnLayerChanged()
{
    // The next step gives it a new ticket, even if the object is back on its old layer by then.
    if (m_slot != Unlisted) {
        ContactWorld::I().m_entries[m_slot].layer = -1;
    }
}

uint64_t Collider::Ticket() const
{
    return m_slot != Unlisted ? ContactWorld::I().m_entries[m_slot].ticket : 0;
}

// A circle grows with the larger of its object's two scales; a box on a turned object is the upright one round it.
Shape Collider::ShapeAt(const Affine& world) const
{
    if (m_form == Form::Circle) {
        const float scale = std::sqrt(std::max(world.xAxis.SqrLength(), world.yAxis.SqrLength()));
        return {world.Point(offset), {}, static_cast<const CircleCollider&>(*this).radius * scale};
    }
    const Vector2 size = static_cast<const BoxCollider&>(*this).size;
    const Vector2 across = world.xAxis * (size.x / 2);
    const Vector2 up = world.yAxis * (size.y / 2);
    return {world.Point(offset), {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}, 0};
}

Rect Collider::Bounds() const
{
    const Shape shape = WorldShape();
    return Rect::FromCenter(shape.center, shape.Extent() * 2);
}

RigidBody* Collider::Body()
{
    if (!std::exchange(m_bodyKnown, true)) {
        m_body = Owner().GetInParents<RigidBody>();
    }
    return m_body;
}

void Collider::SweepTo(Vector2 position)
{
    SceneObject& owner = Owner();
    if (m_slot == Unlisted) {
        // Disabled and let go: no step meets it, and its way starts anew when it is enabled.
        return owner.SetPosition(position);
    }
    const Vector2 swept = owner.TeleportCount() == m_teleports ? m_swept : Vector2{};
    m_swept = swept + position - owner.Position();
    owner.SetPosition(position);
    m_teleports = owner.TeleportCount();
}

} // namespace Engine
