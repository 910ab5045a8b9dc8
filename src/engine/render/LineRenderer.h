#pragma once

#include "base/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace Engine {

// A ribbon through a list of points. The material's picture repeats along it at its own proportions; without one the
// ribbon is plain colour.
class LineRenderer final : public Renderer {
public:
    std::vector<Vector2> positions;
    // Otherwise the positions are in the owner's space.
    bool useWorldSpace = true;
    // World units.
    float width = 0.1f;
    Color color{1, 1, 1, 1};
    Ref<Material> material;

    void Bind(Fields& fields) override;
    void Draw(DrawList& list) override;
};

} // namespace Engine
