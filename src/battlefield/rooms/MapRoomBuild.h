#pragma once

#include "battlefield/MapRoomData.h"
#include "framework/core/SingletonObj.h"
#include "shell/Prelude.h"

namespace Velmora {

// One cell of a cell-built room while its walls are being made.
struct RoomGridBuildData {
    // What stands on a side.
    enum Side : int32_t { Open = -1, Wall = 0, WallToGap = 1, Door = 2 };

    Vector2Int GridLocalPos; // from the room's first cell
    bool IsGap = false;
    Vector2 LocalPos;            // the centre, in world units
    std::array<Side, 4> Walls{}; // down, right, up, left
    std::string UIInfo;          // the style of the walls
    MapUnitData MapGridData;
};

// Gives a room that has its grid a walkable area: one rectangle or, for a cell-built room, one for each floor cell,
// with wall and door actors round them. Sizes are in tiles, which are world units.
class MapRoomBuild final : public SingletonObj<MapRoomBuild> {
public:
    static constexpr int32_t Grid_W = 24;
    static constexpr int32_t Grid_H = 12;
    static constexpr int32_t Wall_Gap = 3; // the band round the walkable area
    static constexpr int32_t Map_Gap = 1;
    static constexpr int32_t Margin = 12; // of a map's width and height, which holds no cells

    // Actor rows: the door in a lower or upper wall, and the one in a side wall.
    static constexpr int32_t DoorID = 9001;
    static constexpr int32_t SideDoorID = 9004;

    void BuildMapWall(MapRoomData& roomData);

    // The room's cells in row order.
    static std::vector<RoomGridBuildData> SpilitRoomType(const MapRoomData& roomData);
    static void DealGridWall(RoomGridBuildData& g1, RoomGridBuildData& g2);
    void BuildWallAndDoor(const RoomGridBuildData& buildData);
    static void CalMapRect(const RoomGridBuildData& buildData, MapRoomData& roomData);

    // `index` is a side.
    static std::string GetWallUIResID(const RoomGridBuildData& buildData, int32_t index);
    static Vector2 GetWallPos(const RoomGridBuildData& buildData, int32_t index);
    static Vector2 GetShortSub(const RoomGridBuildData& buildData, int32_t index);
    static int32_t GetDooorID(const RoomGridBuildData& buildData, int32_t index);
    static Vector2 GetDoolPos(const RoomGridBuildData& buildData, int32_t index);
    // The wall row with that template; 0, with an error, when there is none.
    int32_t GetWallID(const std::string& resID);

private:
    OrderedMap<std::string, int32_t> WallResDic;
};

// Lays a new room out: its type, its grid, its doors and then its walkable area.
class MapRoomTypeBuild final : public SingletonObj<MapRoomTypeBuild> {
public:
    // Does nothing to a room that has a grid.
    void Build(MapRoomData& roomData);
};

} // namespace Velmora
