#pragma once

#include "base/Color.h"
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
    void AddPointLight(const Light2D& light, const DrawList& list);

    std::vector<Color> m_sums;
    std::vector<Rgba> m_samples;
};

} // namespace Engine
