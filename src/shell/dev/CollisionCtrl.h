#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "shell/Prelude.h"

namespace Velmora {

// Hands the trigger contacts of its object to callbacks, which may be empty.
class CustomCollider final : public Behaviour, public ContactListener {
public:
    Ref<Collider> Collider2D;
    std::function<void(Collider&)> OnEnter;
    std::function<void(Collider&)> OnExit;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

// Logs what enters and leaves the triggers on and below its object.
class CollisionCtrl final : public Behaviour {
public:
    std::vector<Ref<CustomCollider>> CustomColliders;

    void OnCreate() override;

private:
    std::function<void(Collider&)> Logger(const char* verb);
};

} // namespace Velmora
