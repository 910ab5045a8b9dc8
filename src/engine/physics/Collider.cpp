#include "engine/physics/Collider.h"

#include "engine/physics/ContactWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Bind(Fields& fields)
{
    Behaviour::Bind(fields);
    fields.Optional("offset", offset);
    fields.Optional("isTrigger", isTrigger);
}

void Collider::OnEnable()
{
    m_bodyKnown = false;
    m_travel = {};
    ContactWorld::I().Add(*this);
}

void Collider::OnDisable()
{
    m_ticket = 0;
}

void Collider::OnLayerChanged()
{
    // The next step gives it a new ticket, even if the object is back on its old layer by then.
    m_layer = -1;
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
    m_travel = TakeTravel() + position - owner.Position();
    owner.SetPosition(position);
    m_teleports = owner.TeleportCount();
}

Vector2 Collider::TakeTravel()
{
    const Vector2 travel = std::exchange(m_travel, {});
    return Owner().TeleportCount() == m_teleports ? travel : Vector2{};
}

} // namespace Engine
