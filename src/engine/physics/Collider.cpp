#include "engine/physics/Collider.h"

#include "engine/physics/ColliderShape.h"
#include "engine/physics/ContactWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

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

Shape Collider::WorldShape() const
{
    return ShapeAt(Owner().LocalToWorld());
}

Rect Collider::Bounds() const
{
    const Shape shape = WorldShape();
    return Rect::FromCenter(shape.center, shape.Extent() * 2);
}

RigidBody* Collider::FindBody()
{
    m_bodyKnown = true;
    m_body = Owner().GetInParents<RigidBody>();
    return m_body;
}

void Collider::SweepTo(SceneObject& owner, Vector2 position)
{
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
