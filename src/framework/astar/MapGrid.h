#pragma once

#include "framework/astar/SpatialAStar.h"
#include "framework/collections/Loops.h"
#include "framework/math/Vec2.h"

#include <tuple>
#include <vector>

namespace Dravik::AStar {

// An open field of cells that answers short-range path queries between fixed-point positions.
template <class T>
class MapGrid {
public:
    MapGrid(int width, int height) : grids(width, height), pathNodes(width, height), pathFinder(BuildPathFinder()) {}
    MapGrid(const MapGrid&) = delete;
    MapGrid& operator=(const MapGrid&) = delete;

    // The cells from `src` towards `dst` for the mover `uc` of `w` x `h` cells, at most as far as the first one beyond
    // SearchDistance. Throws when either position is outside the grid.
    std::vector<Math::Vec2> FindPath(Math::Vec2 src, Math::Vec2 dst, const T& uc, int w, int h)
    {
        const auto path = pathFinder.Search(src.x.Floor(), src.y.Floor(), dst.x.Floor(), dst.y.Floor(), {uc, w, h},
                                            false, SearchDistance);
        std::vector<Math::Vec2> positions;
        if (path) {
            for (const PathNode* cell : *path)
                positions.push_back(cell->Pos);
        }
        return positions;
    }

    static constexpr int SearchDistance = 5;

    Grid<T> grids; // What stands in each cell. It does not block a path.

private:
    using Mover = std::tuple<T, int, int>;

    struct PathNode final : IPathNode<Mover> {
        Math::Vec2 Pos;

        bool IsWalkable(const Mover& ps) const override
        {
            const auto& [uc, w, h] = ps;
            return CheckSpareSpace(Pos.x.Floor(), Pos.y.Floor(), uc, w, h);
        }
    };

    // The field is open: every mover fits everywhere.
    static bool CheckSpareSpace(int /*x*/, int /*y*/, const T& /*uc*/, int /*w*/, int /*h*/) { return true; }

    SpatialAStar<PathNode, Mover> BuildPathFinder()
    {
        Grid<PathNode*> cells(pathNodes.Width(), pathNodes.Height());
        FC::For2(cells.Width(), cells.Height(), [&](int x, int y) {
            pathNodes.At(x, y).Pos = {x, y};
            cells.At(x, y) = &pathNodes.At(x, y);
        });
        return SpatialAStar<PathNode, Mover>(std::move(cells));
    }

    Grid<PathNode> pathNodes;
    SpatialAStar<PathNode, Mover> pathFinder;
};

} // namespace Dravik::AStar
