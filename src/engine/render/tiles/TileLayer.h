#pragma once

#include "base/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/tiles/TileGrid.h"

#include <vector>

namespace Engine {

// Draws the visible cells of one layer of a tile map. A cell is one unit square and cell (0, 0) has its bottom left
// corner at the owner's position. The owner may be moved and scaled, but not turned.
class TileLayer final : public Renderer {
public:
    Ref<TileGrid> grid;
    Color color{1, 1, 1, 1};

    // Rectangles that together cover exactly what the tiles cover, in the world.
    std::vector<Rect> CoveredAreas() const;

    void Bind(Fields& fields) override;
    void Draw(DrawList& list) override;
};

} // namespace Engine
