#pragma once

#include "engine/render/Sprite.h"

#include <cstdint>
#include <vector>

namespace Engine {

// The cells of one layer of a tile map, shared by every copy of the map. Row 0 is at the bottom.
class TileGrid final : public Asset {
public:
    struct Tile {
        Ref<Sprite> sprite;
        // The piece of the sprite, for a tile set that is one picture.
        Rect part{0, 0, 1, 1};
        // In cells. A larger tile reaches up and to the right from its cell.
        Vector2 size{1, 1};
    };

    // Four bytes: a layer is drawn by walking its rows of cells.
    struct Cell {
        // An index into `tiles`, or -1.
        int16_t tile = -1;
        bool flipX : 1 = false;
        bool flipY : 1 = false;
        // Mirrored across the diagonal from the top left, before the other two.
        bool flipDiagonal : 1 = false;
    };

    int width = 0;
    int height = 0;
    std::vector<Tile> tiles;
    std::vector<Cell> cells;

    Cell& At(int x, int y) { return cells[static_cast<size_t>(y) * width + x]; }
    const Cell& At(int x, int y) const { return cells[static_cast<size_t>(y) * width + x]; }

    // Few rectangles, in cells, that together cover exactly what the tiles cover.
    std::vector<Rect> CoveredAreas() const;
};

} // namespace Engine
