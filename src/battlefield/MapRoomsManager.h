#pragma once

#include "battlefield/MapRoomData.h"
#include "framework/core/SingletonObj.h"
#include "shell/Prelude.h"

namespace Velmora {

// Remembers the room being played, and keeps a register of rooms by id.
class MapRoomsManager final : public SingletonObj<MapRoomsManager> {
public:
    Ref<MapRoomData> CurMapRoomData; // stays set after the room has closed
    OrderedMap<std::string, Ref<MapRoomData>> MapRooms;

    void EnterMapRoom(MapRoomData& roomData) { CurMapRoomData = roomData; }
    // Keeps the room that has the id already.
    void AddRoom(MapRoomData* roomData);
    MapRoomData* GetRoomData(const std::string& tid) const;
    MapRoomData* GetMapRoomFromGridPos(Vector2Int gridPos) const;
};

} // namespace Velmora
