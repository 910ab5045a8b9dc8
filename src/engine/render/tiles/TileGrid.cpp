/*
 * Stores the cells of a layer row by row in one array, along with the span of columns in each row
 * that may hold tiles, and merges the covered cells into rectangles. Resize comes before Set,
 * since it empties the grid and fixes the range that Set accepts. Cells refer to tiles by index,
 * which Set doesn't check, so the tiles must be in place and match before CoveredAreas is called.
 */
#include "engine/render/tiles/TileGrid.h"

#include "base/Error.h"
#include "base/Math.h"

#include <algorithm>

namespace Engine {

void TileGrid::Resize(int width, int height)
{
    m_width = width;
    m_height = height;
    m_cells.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Cell{});
    // An empty span starts at the width and ends at 0, so the first tile set at column x turns it
    // into x to x + 1.
    m_filled.assign(static_cast<size_t>(height), {width, 0});
}

void TileGrid::SetTiles(std::vector<Tile> tiles)
{
    m_tiles = std::move(tiles);
    m_reach = 1;
    for (const Tile& tile : m_tiles)
        m_reach = std::max({m_reach, tile.size.x, tile.size.y});
}

void TileGrid::Set(int x, int y, Cell cell)
{
    // Without this check, an x equal to the width would land in the next row.
    if (x < 0 || x >= m_width || y < 0 || y >= m_height)
        Fail("cell ({}, {}) lies outside a grid of {} by {}", x, y, m_width, m_height);
    m_cells[Index(x, y)] = cell;
    if (cell.tile >= 0) {
        Span& filled = m_filled[y];
        // Tiles at columns 4 and 7 give the span 4 to 8.
        filled = {std::min(filled.from, x), std::max(filled.to, x + 1)};
    }
}

std::vector<Rect> TileGrid::CoveredAreas() const
{
    const int width = m_width;
    const int height = m_height;
    // True for a cell that a tile covers and no rectangle has taken yet.
    std::vector<bool> unclaimed(m_cells.size());
    const auto index = [width](int x, int y) { return y * width + x; };
    const auto mark = [&](int left, int bottom, int right, int top, bool value) {
        // Tiles may reach beyond the grid, so the right and top edges are cut off at its border.
        for (int y = bottom; y < std::min(top, height); ++y)
            std::fill_n(unclaimed.begin() + index(left, y), std::min(right, width) - left, value);
    };
    const auto isFree = [&](int x, int y) -> bool { return unclaimed[index(x, y)]; };
    const auto isRowFree = [&](int left, int right, int y) {
        for (int x = left; x < right; ++x) {
            if (!isFree(x, y))
                return false;
        }
        return true;
    };

    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Sizes are rounded up to whole cells: a tile 1.5 wide at column 2 marks columns 2 and
            // 3. Overlapping tiles simply mark a cell twice.
            if (const int tile = At(x, y).tile; tile >= 0)
                mark(x, y, x + CeilToInt(m_tiles[tile].size.x), y + CeilToInt(m_tiles[tile].size.y), true);
        }
    }

    // Each rectangle takes the longest run to the right, then as many such rows as there are above it.
    std::vector<Rect> areas;
    for (int bottom = 0; bottom < height; ++bottom) {
        for (int left = 0; left < width; ++left) {
            if (!isFree(left, bottom))
                continue;
            int right = left + 1;
            while (right < width && isFree(right, bottom))
                ++right;
            // The bottom row has just been found free, so the rectangle is at least one row high.
            int top = bottom;
            while (top < height && isRowFree(left, right, top))
                ++top;
            // Clearing the cells keeps later rectangles from overlapping this one. With three
            // covered cells in row 0 and two above them on the left, the first rectangle is 3 by 1
            // and the second 2 by 1.
            mark(left, bottom, right, top, false);
            areas.push_back({static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right - left),
                             static_cast<float>(top - bottom)});
        }
    }
    return areas;
}

} // namespace Engine
