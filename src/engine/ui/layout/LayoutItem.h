#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

// Tells the layout group above how to treat this child.
class LayoutItem final : public Behaviour {
public:
    // Leaves the child to its own anchors: a background or a badge.
    bool ignore = false;
    // In a row or column, the child's share of the room that the others leave.
    float grow = 0;

    void Bind(Fields& fields) override;
};

} // namespace Engine
