/*
 * Parses small maps written in the code, builds tile layers and colliders from them, and checks
 * areas, drawn quads and error messages. The later tests fill a TileGrid directly and look only at
 * what its layer draws. Map files count rows from the top and the grid from the bottom, so
 * expected places are turned over.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/DrawList.h"
#include "engine/render/tiles/TileLayer.h"
#include "engine/render/tiles/TileMapFile.h"
#include "engine/render/tiles/TileMapImport.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The layers start on line 6.
TileMapFile Parse(const std::string& layers, int width = 4, int height = 3)
{
    const std::string text =
        fmt::format(R"(<map orientation="orthogonal" width="{}" height="{}" tilewidth="8" tileheight="8">
        <tileset firstgid="1">
          <tile id="0"><image source="small.svg" width="8" height="8"/></tile>
          <tile id="1"><image source="large.svg" width="16" height="16"/></tile>
        </tileset>
        {}</map>)",
                    width, height, layers);
    const Ref<Sprite> sprite = Make<Sprite>(Make<Texture>(Bitmap(8, 8)), PixelRect{0, 0, 8, 8});
    // Whatever image is asked for, the same sprite is given, so no image file is read.
    return TileMapFile::Parse(text, "room.tmx", [&](const std::string&) { return sprite; });
}

TEST(TileMap, ASolidLayerGetsMergedCollidersThatACopyKeeps)
{
    const Ref<SceneObject> original = Make<SceneObject>("Grid");
    // 2147483649 is 2^31 + 1: the highest bit flips tile 1 from left to right.
    BuildTileLayers(Parse(R"(<layer name="Walls">
        <properties><property name="solid" value="true"/><property name="layer" value="Map"/></properties>
        <data encoding="csv">1,1,1,2147483649, 1,0,0,0, 1,0,0,0</data></layer>)"),
                    *original);
    const Ref<SceneObject> grid = SceneObject::Instantiate(*original);

    std::vector<Rect> walls;
    for (const Ref<BoxCollider>& wall : grid->GetAllInChildren<BoxCollider>()) {
        walls.push_back(wall->Bounds());
        EXPECT_EQ(wall->Owner().LayerName(), "Map");
    }
    // The left column is merged over its full height first, then the rest of the top row, which is
    // y = 2 in the grid. The flipped tile is as solid as the others.
    EXPECT_THAT(walls, ElementsAre(Rect{0, 0, 1, 3}, Rect{1, 2, 3, 1}));
    EXPECT_TRUE(grid->GetInChildren<TileLayer>()->grid->At(3, 2).flipX);
    Scene::I().Clear();
}

TEST(TileMap, AFilledRectangleOfLargeTilesIsWholeAndDrawsOnlyWhatShows)
{
    const Ref<SceneObject> grid = Make<SceneObject>("Grid");
    BuildTileLayers(Parse(R"(<objectgroup name="Floor"><object x="16" y="0" width="1584" height="1264">
        <properties><property name="fill" value="2"/></properties></object></objectgroup>)",
                          200, 160),
                    *grid);
    TileLayer& floor = *grid->GetInChildren<TileLayer>();
    // In cells of 8 pixels the rectangle starts at column 2 and is 198 by 158. It hangs from the
    // top of 160 rows, so its lower edge is at 160 - 158 = 2.
    EXPECT_THAT(floor.CoveredAreas(), ElementsAre(Rect{2, 2, 198, 158}));

    DrawList list;
    list.Begin({0, 0, 40, 40}, {51, 51, 4, 4}, Color::Black);
    floor.Draw(list);
    // Large tiles start at even cells, so those from 50, 52 and 54 on touch the view from 51 to
    // 55: three each way.
    EXPECT_EQ(list.Vertices().size(), 9u * 4);
}

TEST(TileMap, ABrokenMapNamesItsLine)
{
    // In turn: too few cells for the map, a tile number that no tileset has, an encoding other
    // than CSV, a name used twice, and an element left open.
    for (const char* layers : {
             R"(<layer name="A"><data encoding="csv">1,1</data></layer>)",
             R"(<layer name="A"><data encoding="csv">9,0,0,0,0,0,0,0,0,0,0,0</data></layer>)",
             R"(<layer name="A"><data encoding="base64">AAAA</data></layer>)",
             R"(<objectgroup name="A"/><objectgroup name="A"/>)",
             R"(<layer name="A">)",
         })
        EXPECT_THAT([&] { Parse(layers); }, ThrowsMessage<Error>(HasSubstr("room.tmx:6:"))) << layers;
}

// A grid made in code may have rows without cells; drawing it reads no cell.
TEST(TileMap, ALayerWithoutColumnsDrawsNothing)
{
    const Ref<SceneObject> holder = Make<SceneObject>("Grid");
    TileLayer& layer = holder->Add<TileLayer>();
    layer.grid = Make<TileGrid>();
    layer.grid->Resize(0, 3);
    DrawList list;
    list.Begin({0, 0, 40, 40}, {0, 0, 4, 4}, Color::Black);
    layer.Draw(list);
    EXPECT_TRUE(list.Vertices().empty());
    Scene::I().Clear();
}

// A row is walked only where it has held tiles: cells filled on either side of the others and a cell emptied again
// draw as a grid that was given only the cells as they end up.
TEST(TileMap, ALayerDrawsItsCellsAsTheyStandAfterEdits)
{
    const Ref<Sprite> sprite = Make<Sprite>(Make<Texture>(Bitmap(8, 8)), PixelRect{0, 0, 8, 8});
    const auto draw = [&](const std::vector<std::pair<Vector2Int, int16_t>>& edits) {
        const Ref<SceneObject> holder = Make<SceneObject>("Grid");
        TileLayer& layer = holder->Add<TileLayer>();
        layer.grid = Make<TileGrid>();
        layer.grid->Resize(8, 3);
        layer.grid->SetTiles({{sprite, {0, 0, 1, 1}, {1, 1}}});
        for (const auto& [cell, tile] : edits)
            layer.grid->Set(cell.x, cell.y, {.tile = tile});
        DrawList list;
        list.Begin({0, 0, 80, 30}, {0, 0, 8, 3}, Color::Black);
        layer.Draw(list);
        const std::span<const Vertex> vertices = list.Vertices();
        // The corners are copied out because the list, which the span points into, ends with this
        // call.
        std::vector<std::pair<float, float>> corners;
        for (const Vertex& vertex : vertices)
            corners.emplace_back(vertex.x, vertex.y);
        return corners;
    };

    // Row 1 grows to the right and then to the left of its first cell and loses its right end
    // again. Row 2 is filled and emptied, so it has held a tile but has none.
    const auto edited = draw({{{4, 1}, 0}, {{6, 1}, 0}, {{1, 1}, 0}, {{6, 1}, -1}, {{7, 2}, 0}, {{7, 2}, -1}});
    // Corners are compared in order, so cells must be drawn by their place in the row and not in
    // the order in which they were set.
    EXPECT_EQ(edited, draw({{{1, 1}, 0}, {{4, 1}, 0}}));
    EXPECT_EQ(edited.size(), 2u * 4);
    Scene::I().Clear();
}

} // namespace
} // namespace Engine
