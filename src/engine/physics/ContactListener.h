#pragma once

namespace Engine {

class Collider;

// Implemented by behaviours that want the contacts of the colliders on their object or, on an object with a
// `RigidBody`, below it. A contact is a trigger contact when either collider is a trigger, else a collision. Both
// sides are told after the step, and may disable, release or destroy anything.
class ContactListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    // Every further step of a collision in which one side has a kinematic body.
    virtual void OnCollisionStay(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

} // namespace Engine
