/*
 * Derives a room's grid from its type or its stored measures. LayoutOf is the common source of
 * size and gap, so the flat list of cell values, the grid built from it and the doors agree with
 * each other. The type has to be set in the room before any of them is asked for a room with a
 * gap. Cells are numbered row by row from the lowest row.
 */
#include "battlefield/rooms/MapBuildHelper.h"

#include "battlefield/rooms/MapUnitHelper.h"

namespace Velmora {

namespace {

// World units from one room's cell to the next.
constexpr Vector2 CellPitch{27, 15};
constexpr int NoGap = -1;

// In the marks of four digits the place of the 0 is the index of the gap: "1011" has it at index
// 1, which is column 1 of row 0.
struct Layout {
    MapRoomType type;
    std::string_view mark; // in the map's name
    Vector2Int size;
    int gap; // the index of the one cell that is no floor
};

// The first mark that a name contains decides.
constexpr std::array<Layout, 10> Layouts{{
    {MapRoomType::nomal, "1x1", {1, 1}, NoGap},
    {MapRoomType::wide, "2x1", {2, 1}, NoGap},
    {MapRoomType::tall, "1x2", {1, 2}, NoGap},
    {MapRoomType::L1, "0111", {2, 2}, 0},
    {MapRoomType::L2, "1011", {2, 2}, 1},
    {MapRoomType::L3, "1101", {2, 2}, 2},
    {MapRoomType::L4, "1110", {2, 2}, 3},
    {MapRoomType::Large, "1111", {2, 2}, NoGap},
    {MapRoomType::Three, "3x3", {3, 3}, NoGap},
    {MapRoomType::L200_W160, "200x160", {200, 160}, NoGap},
}};

Layout LayoutOf(const MapRoomData& room)
{
    // Negative measures become 0, because the cell count is computed unsigned and would turn huge.
    if (!room.HasGap)
        return {room.MapRoomType, "", {std::max(room.RoomGrid_Row(), 0), std::max(room.RoomGrid_Col(), 0)}, NoGap};
    // A type that is not in the table gets a size of 0 by 0 and so an empty grid.
    const auto found = std::ranges::find(Layouts, room.MapRoomType, &Layout::type);
    return found != Layouts.end() ? *found : Layout{room.MapRoomType, "", {0, 0}, NoGap};
}

} // namespace

MapRoomType MapBuildHelper::GetMapRoomTypefromMapName(std::string_view mapName)
{
    for (const Layout& layout : Layouts)
        if (mapName.find(layout.mark) != std::string_view::npos)
            return layout.type;
    return MapRoomType::unKnow;
}

Vector2Int MapBuildHelper::GetMapRoomGridSize(const MapRoomData& data)
{
    return LayoutOf(data).size;
}

std::vector<int32_t> MapBuildHelper::GetMapRoomLocalInfo(const MapRoomData& roomData)
{
    const Layout layout = LayoutOf(roomData);
    // Widened before the multiplication, so the product is not computed in 32-bit signed numbers.
    // L2 gives 1, 0, 1, 1.
    std::vector<int32_t> info(static_cast<size_t>(layout.size.x) * layout.size.y, 1);
    if (layout.gap != NoGap)
        info[layout.gap] = 0;
    return info;
}

RoomGrid MapBuildHelper::GetMapLocalGridDatas(const MapRoomData& data)
{
    const std::vector<int32_t> info = GetMapRoomLocalInfo(data);
    RoomGrid grid{GetMapRoomGridSize(data), std::vector<std::optional<MapUnitData>>(info.size())};
    for (int index = 0; index < SizeOf(info); ++index) {
        if (info[index] < 0)
            continue;
        MapUnitData& cell = grid.cells[index].emplace();
        // In a grid two cells wide, index 2 is column 0 of row 1. An empty grid never gets here,
        // so the width is not 0.
        cell.GridPos = {index % grid.size.x, index / grid.size.x};
        cell.IsGap = info[index] == 0;
        cell.RoomSize = grid.size;
    }
    return grid;
}

std::vector<CellSide> MapBuildHelper::GetMapRoomDoors(const MapRoomData& data)
{
    if (!needCalDoor)
        return {};
    const RoomGrid grid = GetMapLocalGridDatas(data);
    const auto hasCell = [&](Vector2Int pos) {
        // The index alone is not enough: in a grid two cells wide, (-1, 1) would give index 1,
        // which is the cell (1, 0). A gap counts as a cell, so a side that faces one gets no door.
        const bool inside = pos.x >= 0 && pos.y >= 0 && pos.x < grid.size.x && pos.y < grid.size.y;
        return inside && GetMapUnitDataInIndex(grid, pos.y * grid.size.x + pos.x);
    };

    std::vector<CellSide> doors;
    for (const std::optional<MapUnitData>& cell : grid.cells) {
        if (!cell)
            continue;
        for (const auto& [pos, side] : MapUnitHelper::GetGridDoorInfo(*cell))
            if (!hasCell(pos + MapUnitHelper::GridLoopsDir()[side]))
                doors.emplace_back(pos, side);
    }
    return doors;
}

const MapUnitData* MapBuildHelper::GetMapUnitDataInIndex(const RoomGrid& grid, int32_t index)
{
    if (index < 0 || index >= SizeOf(grid.cells)) {
        Log::Error("out  MapUnitData range");
        return nullptr;
    }
    // Points into the grid, so it is valid only as long as the grid lives and its cells stay put.
    return grid.cells[index] ? &*grid.cells[index] : nullptr;
}

Vector2 MapBuildHelper::CalculateMapWorldPos(MapRoomData& roomData)
{
    // A room at (2, 1) lands at (54, 15).
    roomData.WroldPos = roomData.RoomPos().ToFloat() * CellPitch;
    return roomData.WroldPos;
}

} // namespace Velmora
