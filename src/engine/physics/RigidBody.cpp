/*
 * Gathers the moves asked of a body into one pending vector for the coming step. Each request
 * notes the object's teleport count, and a pending move is dropped if that count has changed by
 * the time it is taken.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ContactWorld.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void RigidBody::Bind(Fields& fields)
{
    Behaviour::Bind(fields);
    fields.Optional("kinematic", kinematic);
}

void RigidBody::OnCreate()
{
    for (Collider* collider : Owner().GetAllInChildren<Collider>(true)) {
        collider->m_bodyKnown = false;
    }
}

void RigidBody::OnDisable()
{
    m_move = {};
}

void RigidBody::MovePosition(Vector2 position)
{
    // MoveBy adds to what is pending, so an earlier move would carry the body past the target.
    m_move = {};
    MoveBy(position - Owner().Position());
}

void RigidBody::MoveBy(Vector2 delta)
{
    if (!IsActiveAndEnabled()) {
        return;
    }
    // The old move must be taken before the count is noted anew, or one from before a teleport
    // would pass as current.
    m_move = TakeMove() + delta;
    m_teleports = Owner().TeleportCount();
    ContactWorld::I().Add(*this);
}

Vector2 RigidBody::TakeMove()
{
    const Vector2 move = std::exchange(m_move, {});
    return Owner().TeleportCount() == m_teleports ? move : Vector2{};
}

} // namespace Engine
