#pragma once

#include "base/Color.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

// Draws a rim around the glyphs of the text on the same object.
class Outline final : public Behaviour {
public:
    Color color = Color::FromRgb(0x071417);
    // In canvas units.
    float width = 2;

    void Bind(Fields& fields) override;
};

} // namespace Engine
