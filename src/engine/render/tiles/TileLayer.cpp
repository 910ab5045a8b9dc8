#include "engine/render/tiles/TileLayer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// The range of cells, end excluded, that can show between two places along one axis.
std::pair<int, int> CellsBetween(float from, float to, float largestTile, int count)
{
    const auto within = [count](float cell) { return static_cast<int>(std::fmin(std::fmax(cell, 0), count)); };
    return {within(std::ceil(std::min(from, to) - largestTile)), within(std::ceil(std::max(from, to)))};
}

Quad Oriented(Quad quad, const TileGrid::Cell& cell)
{
    // The picture is mirrored across the diagonal first, so the frame that it is put in is mirrored across it last.
    if (cell.flipX)
        quad = quad.Part({1, 0, -1, 1});
    if (cell.flipY)
        quad = quad.Part({0, 1, 1, -1});
    if (cell.flipDiagonal)
        quad = {quad.At(1, 1), quad.up * -1.0f, quad.right * -1.0f};
    return quad;
}

} // namespace

std::vector<Rect> TileLayer::CoveredAreas() const
{
    std::vector<Rect> areas = grid->CoveredAreas();
    for (Rect& area : areas) {
        const Quad quad = ToWorld(area);
        area = {quad.origin.x, quad.origin.y, quad.right.x, quad.up.y};
    }
    return areas;
}

void TileLayer::Bind(Fields& fields)
{
    Renderer::Bind(fields);
    fields.Required("grid", grid);
    fields.Optional("color", color);
}

void TileLayer::Draw(DrawList& list)
{
    const TileGrid& map = *grid;
    const float largest = map.Reach();

    const Quad space = OwnSpace();
    const Rect& view = list.View();
    const auto [left, right] =
        CellsBetween((view.x - space.origin.x) / space.right.x, (view.x + view.width - space.origin.x) / space.right.x,
                     largest, map.Width());
    const auto [bottom, top] =
        CellsBetween((view.y - space.origin.y) / space.up.y, (view.y + view.height - space.origin.y) / space.up.y,
                     largest, map.Height());

    const Tint tint(color);
    // From the top down, so that a tall tile covers what stands behind it.
    for (int y = top - 1; y >= bottom; --y) {
        // Most cells of a layer are empty: the walk along a row reads them one after the other, and only between
        // the first and the last tile that it has held.
        const auto [from, to] = map.FilledColumns(y);
        const TileGrid::Cell* const row = map.Row(y);
        for (int x = std::max(left, from); x < std::min(right, to); ++x) {
            const TileGrid::Cell& cell = row[x];
            if (cell.tile < 0)
                continue;
            const TileGrid::Tile& tile = map.Tiles()[cell.tile];
            const Quad quad = space.Part({static_cast<float>(x), static_cast<float>(y), tile.size.x, tile.size.y});
            list.AddSprite(*tile.sprite, Oriented(quad, cell), tint, tile.part);
        }
    }
}

} // namespace Engine
