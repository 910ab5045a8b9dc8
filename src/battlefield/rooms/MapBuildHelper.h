#pragma once

#include "battlefield/MapRoomData.h"
#include "shell/Prelude.h"

namespace Velmora {

// The rules that lay a room out as a grid of cells.
namespace MapBuildHelper {

// Whether rooms get doors. The level flow leaves it off.
inline bool needCalDoor = false;

MapRoomType GetMapRoomTypefromMapName(std::string_view mapName);
// Columns and rows.
Vector2Int GetMapRoomGridSize(const MapRoomData& data);
// Row by row: 1 floor, 0 gap, -1 no cell.
std::vector<int32_t> GetMapRoomLocalInfo(const MapRoomData& roomData);
RoomGrid GetMapLocalGridDatas(const MapRoomData& data);
// The sides of floor cells that face no other cell.
std::vector<CellSide> GetMapRoomDoors(const MapRoomData& data);
// None for a place without a cell and, with an error, for an index outside the grid.
const MapUnitData* GetMapUnitDataInIndex(const RoomGrid& grid, int32_t index);
// Also stores the result in the room.
Vector2 CalculateMapWorldPos(MapRoomData& roomData);

} // namespace MapBuildHelper

} // namespace Velmora
