/*
 * Registers rooms under their `Tid` and finds them again, either by that id or by the grid
 * position of one of their cells.
 */
#include "battlefield/MapRoomsManager.h"

namespace Velmora {

void MapRoomsManager::AddRoom(MapRoomData* roomData)
{
    if (roomData)
        MapRooms.TryAdd(roomData->Tid, roomData);
    else
        Log::Error("can not add null roomdata");
}

MapRoomData* MapRoomsManager::GetRoomData(const std::string& tid) const
{
    return MapRooms.GetOr(tid);
}

MapRoomData* MapRoomsManager::GetMapRoomFromGridPos(Vector2Int gridPos) const
{
    // Empty cells never match, and a room that has not been laid out is passed over.
    const auto isThere = [&](const std::optional<MapUnitData>& cell) { return cell && cell->GridPos == gridPos; };
    for (const auto& [tid, room] : MapRooms)
        if (room->RoomGrids && std::ranges::any_of(room->RoomGrids->cells, isThere))
            return room;
    Log::Warning("cant find maproom at ({}, {})", gridPos.x, gridPos.y);
    return nullptr;
}

} // namespace Velmora
