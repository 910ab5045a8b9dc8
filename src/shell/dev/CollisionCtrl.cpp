/*
 * Adds a relay to the object of each collider found at creation and gives it callbacks that log
 * contacts; colliders added later are not covered.
 */
#include "shell/dev/CollisionCtrl.h"

namespace Velmora {

void CustomCollider::OnTriggerEnter(Collider& other)
{
    if (OnEnter)
        OnEnter(other);
}

void CustomCollider::OnTriggerExit(Collider& other)
{
    if (OnExit)
        OnExit(other);
}

void CollisionCtrl::OnCreate()
{
    for (Collider* collider : Owner().GetAllInChildren<Collider>()) {
        CustomCollider& relay = collider->Owner().Add<CustomCollider>();
        relay.Collider2D = collider;
        relay.OnEnter = Logger("enter");
        relay.OnExit = Logger("exit");
        CustomColliders.emplace_back(relay);
    }
}

std::function<void(Collider&)> CollisionCtrl::Logger(const char* verb)
{
    // The relay may outlive this object, hence the weak handle. Only the verb's pointer is kept,
    // so pass a string literal.
    return [self = Weak<CollisionCtrl>(this), verb](Collider& other) {
        if (self)
            Log::Info("{} {} {}", other.Owner().name, verb, self->Owner().name);
    };
}

} // namespace Velmora
