#include "engine/render/tiles/TileGrid.h"

#include "base/Math.h"

#include <algorithm>

namespace Engine {

std::vector<Rect> TileGrid::CoveredAreas() const
{
    std::vector<bool> unclaimed(cells.size());
    const auto index = [this](int x, int y) { return y * width + x; };
    const auto mark = [&](int left, int bottom, int right, int top, bool value) {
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
            if (const int tile = At(x, y).tile; tile >= 0)
                mark(x, y, x + CeilToInt(tiles[tile].size.x), y + CeilToInt(tiles[tile].size.y), true);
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
            int top = bottom;
            while (top < height && isRowFree(left, right, top))
                ++top;
            mark(left, bottom, right, top, false);
            areas.push_back({static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right - left),
                             static_cast<float>(top - bottom)});
        }
    }
    return areas;
}

} // namespace Engine
