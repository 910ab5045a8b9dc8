#pragma once

#include "base/Affine.h"
#include "base/Rect.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>

namespace Engine {

class RigidBody;

// An area that meets the colliders of the layers that the layer matrix pairs with its object's. It follows its
// object's position and scale. Disabling it or changing the layer drops its pairs without an exit; what it then
// touches is reported anew. It is a box or a circle.
class Collider : public Behaviour {
private:
    // The way swept since the last step, and the owner's count of teleports after the last `SweepTo`. Kept in the
    // collider, whose shape a step reads anyway, so that a sweep reaches nothing but the collider and its object.
    // All that a step or a sweep reads of a collider lies in its second line, from here to the form's size: the
    // alignment lifts the count there from the end of the behaviour's fields, and leaves the first line to the
    // object's and the behaviour's bookkeeping.
    alignas(16) uint64_t m_teleports = 0;
    Vector2 m_swept;

public:
    // In the owner's space.
    Vector2 offset;
    // A trigger only reports; two solid colliders also stop a moved body.
    bool isTrigger = false;

    Shape WorldShape() const;
    Rect Bounds() const;
    // The body on this object or the nearest one above it. A step asks for it pair after pair, so once it is found it
    // is answered inline.
    RigidBody* Body() { return m_bodyKnown ? m_body.Get() : FindBody(); }

    // Puts the owner at a world position so that the next step also meets what lay on the way, in order of travel.
    // The way starts anew at activation and wherever the position is set by other means.
    void SweepTo(Vector2 position) { SweepTo(Owner(), position); }
    // The same for a caller that holds the owner, `owner`, and hands it in: the sweep then reads nothing of the
    // collider's first line.
    void SweepTo(SceneObject& owner, Vector2 position);

    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

protected:
    enum class Form : uint8_t { Box, Circle };

    explicit Collider(Form form);
    ~Collider() override;

private:
    friend class ContactTracker;
    friend class ContactWorld;
    friend class RigidBody;

    static constexpr uint32_t Unlisted = UINT32_MAX;

    // That of its entry in the contact world; 0 while it is disabled.
    uint64_t Ticket() const;
    RigidBody* FindBody();
    // Where its owner's world placement is `world`. The form is known without a virtual call, so that a step reads
    // of a collider only the line from its offset on, which holds everything that its shape and way need. Defined in
    // ColliderShape.h, where both forms are complete, so that a step takes it inline.
    inline Shape ShapeAt(const Affine& world) const;

    const Form m_form;
    bool m_bodyKnown = false;
    // Its entry in the contact world, which tells whether it is enabled; a disabled collider stays listed until the
    // next step.
    uint32_t m_slot = Unlisted;
    Weak<RigidBody> m_body;
};

} // namespace Engine
