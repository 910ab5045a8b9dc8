#pragma once

#include "battlefield/rooms/MapUnitData.h"
#include "shell/Prelude.h"

// The sides and neighbours of a room's cells.
namespace Velmora::MapUnitHelper {

// The steps to the four neighbours in side order: down, right, up, left.
constexpr std::array<Vector2Int, 4> GridLoopsDir()
{
    return {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
}

// -1, with an error, for a step that is none of the four.
int32_t CalculateDirToIndex(Vector2Int dir);
// The cell's four sides; none for a gap, or while doors are not computed.
std::vector<CellSide> GetGridDoorInfo(const MapUnitData& gridData);
// The side of `from` that faces `to`; ((-1, -1), -1) unless they are adjacent.
CellSide GetGridsDoorInfo(const MapUnitData& from, const MapUnitData& to);
bool GridsIsAdjacent(const MapUnitData& a, const MapUnitData& b);

} // namespace Velmora::MapUnitHelper
