/*
 * Translates between cell positions and side numbers. The place of a step in GridLoopsDir is the
 * side's number, so adjacency and side lookup rest on the same four steps.
 */
#include "battlefield/rooms/MapUnitHelper.h"

#include "battlefield/rooms/MapBuildHelper.h"

namespace Velmora {

int32_t MapUnitHelper::CalculateDirToIndex(Vector2Int dir)
{
    const int index = IndexOf(GridLoopsDir(), dir);
    if (index < 0)
        Log::Error("unknow gridpos ({}, {})", dir.x, dir.y);
    return index;
}

std::vector<CellSide> MapUnitHelper::GetGridDoorInfo(const MapUnitData& gridData)
{
    if (gridData.IsGap || !MapBuildHelper::needCalDoor)
        return {};
    const Vector2Int pos = gridData.GridPos;
    return {{pos, 0}, {pos, 1}, {pos, 2}, {pos, 3}};
}

CellSide MapUnitHelper::GetGridsDoorInfo(const MapUnitData& from, const MapUnitData& to)
{
    if (!GridsIsAdjacent(from, to))
        return {{-1, -1}, -1};
    // From (0, 0) to (1, 0) the step is (1, 0), which is side 1.
    return {from.GridPos, CalculateDirToIndex(to.GridPos - from.GridPos)};
}

bool MapUnitHelper::GridsIsAdjacent(const MapUnitData& a, const MapUnitData& b)
{
    // Diagonal cells are not adjacent, and neither is a cell to itself.
    return ListContains(GridLoopsDir(), b.GridPos - a.GridPos);
}

} // namespace Velmora
