/*
 * Moves the wall through its body and raises the event while a player touches it.
 */
#include "battlefield/view/DeathRingEdge.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "shell/input/PlayerController.h"

namespace Velmora {

void DeathRingEdge::OnCreate()
{
    m_body = Require(Owner().Get<RigidBody>());
}

void DeathRingEdge::Move(Vector2 delta)
{
    m_body->MoveBy(delta);
}

void DeathRingEdge::OnCollisionStay(Collider& other)
{
    // The collider may sit on a child of the player's object.
    if (other.Owner().GetInParents<PlayerController>())
        Action_OnCollisionWithPlayer();
}

} // namespace Velmora
