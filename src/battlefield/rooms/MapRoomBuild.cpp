/*
 * Turns a room's grid into walkable rectangles and, while doors are computed, into wall and door
 * actors. MapRoomTypeBuild fills in type, grid and doors and hands the room to MapRoomBuild, which
 * splits it into one work record per cell, settles the sides that neighbours share and then builds
 * from the records. Sides are numbered down, right, up, left throughout, and the arrays here are
 * indexed by that number. Positions are measured from the room's corner.
 */
#include "battlefield/rooms/MapRoomBuild.h"

#include "actors/Actor.h"
#include "actors/ActorFactory.h"
#include "actors/ActorManager.h"
#include "battlefield/rooms/MapBuildHelper.h"
#include "data/CsvManager.h"
#include "data/rows/ActorRows.h"

namespace Velmora {

namespace {

// The order must match MapUnitHelper::GridLoopsDir, whose numbers are stored in DoorsPos, and the
// loops from Down to Left need the values to be consecutive.
enum SideIndex : int32_t { Down, Right, Up, Left };

constexpr Vector2 CellSize{MapRoomBuild::Grid_W, MapRoomBuild::Grid_H};
// The wall band plus half a cell: 3 + 24 / 2 = 15 and 3 + 12 / 2 = 9.
constexpr Vector2 FirstCellCenter{15, 9};
constexpr float ShortWallShift = 1.5f;

// By side.
constexpr std::array<std::string_view, 4> SideNames{"down", "right", "up", "left"};
constexpr std::array<Dir, 4> DoorFacings{Dir::Down, Dir::Right, Dir::Up, Dir::Left};
constexpr std::array<Vector2, 4> WallOffsets{{{0, -7.5f}, {13.5f, 0}, {0, 7.5f}, {-13.5f, 0}}}; // from the centre
constexpr std::array<Vector2, 4> DoorOffsets{
    {{15, 1.5f}, {27.5f, 10.5f}, {15, 16.5f}, {2.5f, 10.5f}}}; // from the corner

std::string WallStyleOf(const std::string& mapResId)
{
    // The part before the first underscore, or the whole name without one, minus each "map":
    // "map2_1011" gives "2". The search goes on from the cut, so "mamapp" leaves "map".
    std::string style = mapResId.substr(0, mapResId.find('_'));
    for (size_t at = style.find("map"); at != std::string::npos; at = style.find("map", at))
        style.erase(at, 3);
    return style;
}

// Names the short wall between a corner cell and a gap.
std::string CornerName(const RoomGridBuildData& cell, int32_t side)
{
    struct Corner {
        int32_t side;
        Vector2Int place;
        std::string_view name;
    };
    const auto [right, top] = cell.MapGridData.RoomSize - Vector2Int{1, 1};
    const std::array<Corner, 8> corners{{
        {Right, {0, 0}, "rightdown"},
        {Up, {0, 0}, "upleft"},
        {Left, {right, 0}, "leftdown"},
        {Up, {right, 0}, "upright"},
        {Down, {0, top}, "downleft"},
        {Right, {0, top}, "rightup"},
        {Down, {right, top}, "downright"},
        {Left, {right, top}, "leftup"},
    }};
    // Stays empty for a side that is not in the table. In a grid of 2 by 2, the right side of (0,
    // 0) gives "rightdown", and the lower side of (1, 1) gives "downright".
    std::string name;
    for (const Corner& corner : corners)
        if (corner.side == side && corner.place == cell.GridLocalPos)
            name += corner.name;
    return name;
}

} // namespace

void MapRoomTypeBuild::Build(MapRoomData& roomData)
{
    // Keeps doors and rectangles from being appended a second time.
    if (roomData.RoomGrids)
        return;
    // The order matters: the grid and the doors are derived from the type, and BuildMapWall reads
    // both the grid and the doors.
    roomData.MapRoomType = MapBuildHelper::GetMapRoomTypefromMapName(roomData.MapResId);
    roomData.RoomGrids = MapBuildHelper::GetMapLocalGridDatas(roomData);
    for (const CellSide& door : MapBuildHelper::GetMapRoomDoors(roomData))
        roomData.DoorsPos.push_back(door);
    MapRoomBuild::I().BuildMapWall(roomData);
}

void MapRoomBuild::BuildMapWall(MapRoomData& roomData)
{
    // A room that is not built of cells gets a single rectangle, the map's size less the wall
    // band, and no wall actors.
    if (!roomData.IsNorMormalMap) {
        const Vector2 size = Vector2Int{roomData.MapData->Width, roomData.MapData->Height}.ToFloat();
        roomData.RectOutWall = Rect::FromMinMax({}, size).Expanded(-Wall_Gap);
        return;
    }
    const std::vector<RoomGridBuildData> cells = SpilitRoomType(roomData);
    if (MapBuildHelper::needCalDoor)
        for (const RoomGridBuildData& cell : cells)
            BuildWallAndDoor(cell);
    for (const RoomGridBuildData& cell : cells)
        CalMapRect(cell, roomData);
}

std::vector<RoomGridBuildData> MapRoomBuild::SpilitRoomType(const MapRoomData& roomData)
{
    // Only reported; the cells are still made, with an empty wall style.
    if (roomData.MapResId.empty())
        Log::Error("unknow  mapName  {}", roomData.MapData->Name);
    if (!roomData.RoomGrids || roomData.RoomGrids->cells.empty()) {
        Log::Error("error in MaproomBuld id = {} , RoomGrids.Count <= 0", roomData.Tid);
        return {};
    }

    std::vector<RoomGridBuildData> cells;
    for (const std::optional<MapUnitData>& unit : roomData.RoomGrids->cells) {
        if (!unit)
            continue;
        RoomGridBuildData& cell = cells.emplace_back();
        cell.MapGridData = *unit;
        cell.GridLocalPos = unit->GridPos - roomData.RoomPos();
        // A gap stays in the list although nothing is built on it, because DealGridWall needs it
        // to mark the sides of its neighbours.
        cell.IsGap = unit->IsGap;
        if (cell.IsGap)
            continue;
        cell.LocalPos = cell.GridLocalPos.ToFloat() * CellSize + FirstCellCenter;
        cell.UIInfo = WallStyleOf(roomData.MapResId);
        // Doors are stored with the position in the grid, so the lookup uses GridPos and not
        // GridLocalPos. A side without a door keeps its default, Wall.
        for (int32_t side = Down; side <= Left; ++side)
            if (ListContains(roomData.DoorsPos, CellSide{unit->GridPos, side}))
                cell.Walls[side] = RoomGridBuildData::Door;
    }

    // Comes after the doors, since a side shared by two cells replaces what was set before.
    // Starting `later` behind `earlier` visits each pair once.
    if (MapBuildHelper::needCalDoor)
        for (size_t earlier = 0; earlier < cells.size(); ++earlier)
            for (size_t later = earlier + 1; later < cells.size(); ++later)
                DealGridWall(cells[earlier], cells[later]);
    return cells;
}

void MapRoomBuild::DealGridWall(RoomGridBuildData& g1, RoomGridBuildData& g2)
{
    // Between neighbours the rank differs by 1 or 10, so the step from the lower to the higher one
    // goes right or up, and two cases are enough below.
    const auto rank = [](const RoomGridBuildData& cell) { return cell.GridLocalPos.x + 10 * cell.GridLocalPos.y; };
    RoomGridBuildData& first = rank(g1) <= rank(g2) ? g1 : g2;
    RoomGridBuildData& second = &first == &g1 ? g2 : g1;
    const Vector2Int step = second.GridLocalPos - first.GridLocalPos;
    // Diagonal and distant cells share no side: from (1, 0) to (0, 1) the step is (-1, 1), with a
    // squared length of 2.
    if (step.ToFloat().SqrLength() > 1)
        return;

    const auto shared = first.IsGap || second.IsGap ? RoomGridBuildData::WallToGap : RoomGridBuildData::Open;
    first.Walls[step.x > 0 ? Right : Up] = shared;
    second.Walls[step.x > 0 ? Left : Down] = shared;
}

void MapRoomBuild::BuildWallAndDoor(const RoomGridBuildData& buildData)
{
    if (buildData.IsGap)
        return;
    for (int32_t side = Down; side <= Left; ++side) {
        if (buildData.Walls[side] == RoomGridBuildData::Open)
            continue;
        // An id of 0 means that no wall row fits. The wall is then left out, but a door on this
        // side is still made.
        if (const int32_t wall = GetWallID(GetWallUIResID(buildData, side))) {
            const Vector2 pos = GetWallPos(buildData, side);
            ActorFactory::I().CreateActorAndAdd(wall, pos.x, pos.y);
        }
        // A door comes in addition to its wall, whose template is the variant for a doorway.
        if (buildData.Walls[side] == RoomGridBuildData::Door) {
            const Vector2 pos = GetDoolPos(buildData, side);
            const Ref<Actor> door = ActorFactory::I().CreateActor(GetDooorID(buildData, side), pos.x, pos.y);
            // Set before AddActor, so the door already faces the right way when it joins the
            // others.
            door->Dir = DoorFacings[side];
            ActorManager::I().AddActor(*door);
        }
    }
}

void MapRoomBuild::CalMapRect(const RoomGridBuildData& buildData, MapRoomData& roomData)
{
    // The first cell covers (3, 3) to (27, 15) and its right neighbour starts at x = 27, so the
    // rectangles of adjacent cells meet without a band between them.
    if (!buildData.IsGap)
        roomData.MapWithOutWall.push_back(Rect::FromCenter(buildData.LocalPos, CellSize));
}

std::string MapRoomBuild::GetWallUIResID(const RoomGridBuildData& buildData, int32_t index)
{
    // The checked access throws for an index outside 0 to 3, before the unchecked one below can be
    // reached.
    const RoomGridBuildData::Side side = buildData.Walls.at(index);
    if (side == RoomGridBuildData::WallToGap)
        return fmt::format("{}_{}_s_0-1", buildData.UIInfo, CornerName(buildData, index));
    // With style "2", a door in the lower wall gives "2_down_n_1-1" and a plain wall
    // "2_down_n_0-1".
    return fmt::format("{}_{}_n_{}-1", buildData.UIInfo, SideNames[index], side == RoomGridBuildData::Door ? 1 : 0);
}

Vector2 MapRoomBuild::GetWallPos(const RoomGridBuildData& buildData, int32_t index)
{
    // The right wall of the first cell is at (28.5, 9), or at (28.5, 7.5) when it faces a gap.
    return buildData.LocalPos + WallOffsets.at(index) + GetShortSub(buildData, index);
}

Vector2 MapRoomBuild::GetShortSub(const RoomGridBuildData& buildData, int32_t index)
{
    if (buildData.Walls.at(index) != RoomGridBuildData::WallToGap)
        return {};
    // The shift runs along the wall: sideways for a lower or upper one, up or down for a side
    // wall. Column 0 and row 0 shift towards the negative end, other cells the opposite way.
    if (index == Down || index == Up)
        return {buildData.GridLocalPos.x == 0 ? -ShortWallShift : ShortWallShift, 0};
    return {0, buildData.GridLocalPos.y == 0 ? -ShortWallShift : ShortWallShift};
}

int32_t MapRoomBuild::GetDooorID(const RoomGridBuildData& buildData, int32_t index)
{
    if (index < Down || index > Left) {
        Log::Error("unknow index {} . when GetDooorID", index);
        return 0;
    }
    // Only reported; the id for that side is returned all the same.
    if (buildData.Walls[index] != RoomGridBuildData::Door)
        Log::Error("error when GetDooorID , cur = {}", static_cast<int32_t>(buildData.Walls[index]));
    return index == Down || index == Up ? DoorID : SideDoorID;
}

Vector2 MapRoomBuild::GetDoolPos(const RoomGridBuildData& buildData, int32_t index)
{
    // The left door of the cell (1, 0) is at (24 + 2.5, 10.5) = (26.5, 10.5).
    return buildData.GridLocalPos.ToFloat() * CellSize + DoorOffsets.at(index);
}

int32_t MapRoomBuild::GetWallID(const std::string& resID)
{
    // Filled at the first call and then kept, so wall rows that are added later are not found.
    if (WallResDic.Empty())
        for (const auto& [id, row] : CsvManager::I().GetCsvActors())
            if (row->type == ActorType::Wall)
                WallResDic.Set(row->prefab, id);
    if (!WallResDic.Contains(resID))
        Log::Error("cant find wall id  by prefab {}", resID);
    return WallResDic.GetOr(resID);
}

} // namespace Velmora
