#pragma once

#include "base/Vector2.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>

namespace Engine {

// Moves its object in the fixed steps, and gathers the contacts of the colliders below it. There is no mass and no
// momentum: a body goes where it is sent, sliding along the solid colliders in its way.
class RigidBody final : public Behaviour {
public:
    // A kinematic body is stopped by nothing and pushes other bodies aside.
    bool kinematic = false;

    // Sends it to a world position in the coming step. For fixed-step code, which sees true positions.
    void MovePosition(Vector2 position);
    // Adds to the coming step's move. For per-frame code, which may run several times between two steps.
    void MoveBy(Vector2 delta);

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;

private:
    friend class ContactWorld;

    // The move asked for since the last call; nothing when the object has been teleported since.
    Vector2 TakeMove();

    Vector2 m_move;
    uint64_t m_teleports = 0;
    bool m_listed = false;
};

} // namespace Engine
