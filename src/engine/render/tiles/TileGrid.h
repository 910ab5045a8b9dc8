#pragma once

#include "engine/render/Sprite.h"

#include <cstdint>
#include <utility>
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
        // An index into the tiles, or -1.
        int16_t tile = -1;
        bool flipX : 1 = false;
        bool flipY : 1 = false;
        // Mirrored across the diagonal from the top left, before the other two.
        bool flipDiagonal : 1 = false;
    };

    const std::vector<Tile>& Tiles() const { return m_tiles; }
    void SetTiles(std::vector<Tile> tiles);
    // The longest side of a tile, and at least 1: how far a tile may reach into view from a cell outside it.
    float Reach() const { return m_reach; }

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Empties every cell.
    void Resize(int width, int height);

    const Cell& At(int x, int y) const { return m_cells[Index(x, y)]; }
    void Set(int x, int y, Cell cell);
    // The cells of row `y`, found by their address, as a grid without columns has no cell to name.
    const Cell* Row(int y) const { return m_cells.data() + static_cast<size_t>(y) * static_cast<size_t>(m_width); }
    // Columns of row `y`, the end excluded, outside which the row holds no tile: a layer is drawn by walking its rows,
    // and most rows hold tiles in few places or in none. A cell that was emptied may still lie inside.
    std::pair<int, int> FilledColumns(int y) const { return {m_filled[y].from, m_filled[y].to}; }

    // Few rectangles, in cells, that together cover exactly what the tiles cover.
    std::vector<Rect> CoveredAreas() const;

private:
    // Widened by Set and never narrowed, which keeps it true without a look at the rest of the row.
    struct Span {
        int from;
        int to;
    };

    size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(m_width) + x; }

    std::vector<Tile> m_tiles;
    float m_reach = 1;
    int m_width = 0;
    int m_height = 0;
    std::vector<Cell> m_cells;
    std::vector<Span> m_filled;
};

} // namespace Engine
