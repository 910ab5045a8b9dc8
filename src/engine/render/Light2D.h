#pragma once

#include "base/Color.h"
#include "engine/scene/Behaviour.h"

#include <span>

namespace Engine {

// Light on the lit sorting layers. Lights add up: a sum of 1 shows the art as drawn and 2 is the brightest. A scene
// without a global light counts as lit by a white one.
class Light2D final : public Behaviour {
public:
    // A global light reaches everywhere alike; any other fades from its owner's position to nothing at `radius`.
    bool global = false;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    // World units.
    float radius = 5;

    // Good until a light is enabled or disabled.
    static std::span<Light2D* const> Enabled();

    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    ~Light2D() override;
};

} // namespace Engine
