#pragma once

#include "base/Color.h"
#include "base/Rect.h"
#include "engine/render/Bitmap.h"

#include <vector>

namespace Engine {

using namespace Base;

class DrawList;
class Light2D;

// Sums the enabled lights on a coarse grid over the view and multiplies the picture by it. The cost is one draw call,
// however many sprites are lit.
class LightGrid {
public:
    void Draw(DrawList& list);

private:
    // What the samples are summed from: the view and every enabled light as it shines. Inputs that compare equal give
    // the same samples, so a still camera over still lights sums nothing again.
    struct Shine {
        Vector2 position;
        Color color;
        float intensity;
        float radius;
        bool global;

        bool operator==(const Shine&) const = default;
    };

    // Finds the samples for m_shines over m_view; none where the picture stays as drawn.
    void Sum();
    void AddPointLight(const Shine& light);

    Rect m_view;
    std::vector<Shine> m_shines;
    // Reused: filled afresh whenever the samples are summed again.
    std::vector<Shine> m_next;
    std::vector<Color> m_sums;
    std::vector<Rgba> m_samples;
};

} // namespace Engine
