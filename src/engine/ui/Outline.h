#pragma once

#include "base/Color.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

// Draws a rim around the glyphs of the text on the same object.
class Outline final : public Behaviour {
public:
    Color color{0.027f, 0.078f, 0.09f, 1};

    void Bind(Fields& fields) override;
};

} // namespace Engine
