#pragma once

#include "engine/physics/ContactListener.h"
#include "shell/Prelude.h"

namespace Engine {
class RigidBody;
}

namespace Velmora {

// One wall of the death ring. It moves as a body, so that it pushes the player, and reports every step of the contact.
class DeathRingEdge final : public Behaviour, public ContactListener {
public:
    Event<> Action_OnCollisionWithPlayer;

    void Move(Vector2 delta);

    void OnCreate() override;
    void OnCollisionEnter(Collider& other) override { OnCollisionStay(other); }
    void OnCollisionStay(Collider& other) override;

private:
    Ref<RigidBody> m_body;
};

} // namespace Velmora
