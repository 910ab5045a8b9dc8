/*
 * Checks how a map record is read from bytes and how a room's walls, doors and cells follow from
 * its resource name and size. MakeRoom supplies bare rooms, and a test builds one through
 * MapRoomTypeBuild before reading its layout. The door calculation hangs on a static switch, so
 * the test that needs it turns it on first and off again afterwards.
 */
#include "battlefield/MapRoomData.h"
#include "battlefield/rooms/MapBuildHelper.h"
#include "battlefield/rooms/MapRoomBuild.h"
#include "data/rows/LevelRows.h"
#include "framework/records/WriteBuffer.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

Ref<MapRoomData> MakeRoom(const std::string& res, int32_t width, int32_t height)
{
    // The one static row outlives the call but is written over by the next, so each room is built
    // before another is made.
    static CsvDifficulty difficulty;
    difficulty.tid = 20001;
    difficulty.res = res;
    const Ref<MapData> map = Make<MapData>();
    map->Name = "m1";
    map->Width = width;
    map->Height = height;
    return Make<MapRoomData>(map, difficulty);
}

TEST(MapRecord, AFileThatEndsBeforeTheLightLoadsDark)
{
    WriteBuffer file;
    file.Write(true);
    // Bytes that follow: name length and letters, list flag, count, element flag, the actor's four
    // numbers, two sides. The light would come next, so its intensity stays zero.
    file.Write(int32_t{4 + 3 + 1 + 4 + 1 + 16 + 8});
    file.Write(std::string("lab"));
    file.Write(true);
    file.Write(int32_t{1});
    file.Write(true);
    for (const int32_t number : {12, 20025})
        file.Write(number);
    for (const float coordinate : {1.5f, 2.0f})
        file.Write(coordinate);
    for (const int32_t side : {60, 24})
        file.Write(side);

    const Ref<MapData> map = MapData::FromBytes(file.Data());
    EXPECT_EQ(map->Name, "lab");
    ASSERT_EQ(map->ActorObjs.size(), 1u);
    EXPECT_EQ(map->ActorObjs[0].ID, 20025);
    EXPECT_EQ(map->ActorObjs[0].X, 1.5f);
    EXPECT_EQ(map->Height, 24);
    EXPECT_EQ(map->GL_Intensity, 0);
}

TEST(RoomLayout, AnOpenRoomIsItsMapLessTheWalls)
{
    const Ref<MapRoomData> room = MakeRoom("map1_1111_1x1", 60, 24);
    MapRoomTypeBuild::I().Build(*room);
    EXPECT_EQ(room->Tid, "m1_diff_20001");
    EXPECT_EQ(room->MapRoomType, MapRoomType::nomal);
    EXPECT_EQ(room->RoomGrids->size, (Vector2Int{2, 1}));
    EXPECT_EQ(room->RectOutWall, (Rect{3, 3, 54, 18}));
    EXPECT_TRUE(room->DoorsPos.empty());

    const Ref<MapRoomData> tiny = MakeRoom("tiny", 30, 20);
    MapRoomTypeBuild::I().Build(*tiny);
    EXPECT_THROW(tiny->RoomPos(), Error);
}

TEST(RoomLayout, CellsShareOpenSidesAndWallOffAGap)
{
    using Cell = RoomGridBuildData;
    MapBuildHelper::needCalDoor = true;
    const Ref<MapRoomData> room = MakeRoom("map2_0111", 60, 36);
    room->HasGap = true;
    MapRoomTypeBuild::I().Build(*room);
    const std::vector<Cell> cells = MapRoomBuild::SpilitRoomType(*room);
    // Done before the first ASSERT, so that a failure there cannot leave the switch on for other
    // tests.
    MapBuildHelper::needCalDoor = false;

    ASSERT_EQ(cells.size(), 4u);
    EXPECT_TRUE(cells[0].IsGap);
    // The three solid cells have two outer sides each, hence six doors; the sides they share stay
    // open.
    EXPECT_EQ(room->DoorsPos.size(), 6u);
    const Cell& aboveGap = cells[2];
    EXPECT_EQ(aboveGap.Walls, (std::array{Cell::WallToGap, Cell::Open, Cell::Door, Cell::Door}));
    EXPECT_EQ(MapRoomBuild::GetWallUIResID(aboveGap, 0), "2_downleft_s_0-1");
    EXPECT_EQ(MapRoomBuild::GetWallPos(aboveGap, 0), (Vector2{13.5f, 13.5f}));
    EXPECT_EQ(MapRoomBuild::GetWallUIResID(aboveGap, 2), "2_up_n_1-1");
    EXPECT_EQ(MapRoomBuild::GetDooorID(aboveGap, 3), 9004);

    room->IsNorMormalMap = true;
    MapRoomBuild::I().BuildMapWall(*room);
    // The gap's own cell, which would start at (3, 3), is left out.
    EXPECT_EQ(room->MapWithOutWall, (std::vector<Rect>{{27, 3, 24, 12}, {3, 15, 24, 12}, {27, 15, 24, 12}}));
}

} // namespace
} // namespace Velmora
