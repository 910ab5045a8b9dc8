/*
 * Bakes small SVG sources from a temporary folder and checks the manifest entries, the sprite
 * records parsed from their details and the pixels of the baked sheets. Write puts a source under
 * art, Run bakes that whole folder and replaces the entries, and the lookups by name then read the
 * entries of the latest Run. The cache folder stays in place between the runs of one test, which
 * lets a test see what a second bake reuses.
 */
#include "bake/art/SpriteBake.h"

#include "base/Error.h"
#include "base/Files.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/RenderContent.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRecord.h"
#include "engine/render/tiles/TileLayer.h"
#include "engine/scene/Template.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <set>

namespace Bake {
namespace {

namespace fs = std::filesystem;
using namespace Engine;

constexpr Rgba Red{255, 0, 0, 255};
constexpr Rgba Blue{0, 0, 255, 255};

class SpriteBake : public testing::Test {
protected:
    void Write(const std::string& file, const std::string& svg) { WriteFileAtomic(m_folder / ("art/" + file), svg); }
    void Run() { m_entries = BakeSprites(m_folder / "art", m_folder / "assets", m_folder / "cache"); }

    // The reference points into m_entries, so it must not be kept across another Run.
    const AssetEntry& Entry(const std::string& name) const
    {
        const auto entry = std::ranges::find(m_entries, name, &AssetEntry::name);
        if (entry == m_entries.end())
            Fail("{} was not baked", name);
        return *entry;
    }

    SpriteRecord Record(const std::string& name) const { return SpriteRecord::Parse(Entry(name).detail); }

    // From the sprite's top left corner.
    Rgba Pixel(const std::string& name, int x, int y) const
    {
        // The coordinates count from the block's corner within the sheet, so x = -1 reads the
        // margin, and x = silhouetteOffset + 1 reads the second column of the silhouette.
        const PixelRect block = Record(name).block;
        return Bitmap::FromPng(ReadTextFile(m_folder / ("assets/" + Entry(name).file))).At(block.x + x, block.y + y);
    }

    std::set<fs::path> Cached() const { return {fs::directory_iterator(m_folder / "cache"), {}}; }

    Testing::TempFolder m_folder;
    std::vector<AssetEntry> m_entries;
};

TEST_F(SpriteBake, SettingsComeFromTheFolderThenTheFileThenTheSprite)
{
    Write("ui/_folder.svg", R"(<svg viewBox="0 0 20 10" data-unit="32" data-ppu="64" data-sheet="ui"/>)");
    Write("ui/kit/set.svg", R"(<svg data-atlas="kit"><g data-sprite="panel" data-border="1 2 3 4"/>
        <g data-sprite="pin" viewBox="-2 -6 8 8"/></svg>)");
    Write("other.svg", R"(<svg viewBox="0 0 64 64" data-pivot="16 64"/>)");
    Run();

    const SpriteRecord panel = Record("art/ui/kit/panel");
    // The folder's viewBox is 20 wide, and 64 pixels for 32 coordinates make two pixels each,
    // hence 40.
    EXPECT_EQ(panel.block.width, 40);
    EXPECT_EQ(panel.pivot, (Vector2{0.5f, 0.5f}));
    // The borders are doubled like the size, and the second and fourth change places: 1 2 3 4
    // becomes 2 8 6 4.
    EXPECT_THAT(panel.border, testing::FieldsAre(2, 8, 6, 4));
    // The pin's viewBox starts at -2 -6, so the point 0 0 lies 2 of 8 from the left and 2 of 8
    // from the bottom. Pivots count upwards from the bottom.
    EXPECT_EQ(Record("art/ui/kit/pin").pivot, (Vector2{0.25f, 0.25f}));
    // 16 of 64 from the left is 0.25, and 64 down from the top is the bottom edge, 0.
    EXPECT_EQ(Record("art/other").pivot, (Vector2{0.25f, 0}));
    EXPECT_EQ(Entry("art/ui/kit/pin").file, Entry("art/ui/kit/panel").file);
    EXPECT_NE(Entry("art/ui/kit/pin").file, Entry("art/other").file);
    EXPECT_EQ(Entry("atlases/kit").detail, "art/ui/kit/panel|art/ui/kit/pin|");
}

TEST_F(SpriteBake, MarginsContinueThePictureAndSilhouettesAreWhite)
{
    Write("tiles.svg", R"(<svg viewBox="0 0 8 8" data-ppu="64"><rect width="4" height="8" fill="red"/>
        <g data-sprite="edge" data-silhouette="true"/>
        <rect data-sprite="wrap" data-repeat="true" x="4" width="4" height="8" fill="blue"/></svg>)");
    Run();

    // The red half touches the left edge, so the margin beside it continues in red.
    EXPECT_EQ(Pixel("art/edge", -1, 0), Red);
    // With data-repeat the column left of the sprite is its rightmost column again, which is blue.
    EXPECT_EQ(Pixel("art/wrap", -1, 0), Blue);
    const int offset = Record("art/edge").silhouetteOffset;
    // Column 1 lies in the red half and turns white; column 6 lies in the empty half and stays
    // transparent.
    EXPECT_EQ(Pixel("art/edge", offset + 1, 0), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(Pixel("art/edge", offset + 6, 0), Rgba{});
}

TEST_F(SpriteBake, AChangedPartRebakesOnlyTheSpritesThatUseIt)
{
    // The colour sits in a gradient that the body refers to, and the user refers to the body, so a
    // change has to be followed through two references.
    const auto writeParts = [this](const char* color) {
        Write("_parts.svg",
              fmt::format(R"svg(<svg viewBox="0 0 8 8"><defs><linearGradient id="paint"><stop stop-color="{}"/>
            </linearGradient><rect id="body" width="8" height="8" fill="url(#paint)"/></defs></svg>)svg",
                          color));
    };
    Write("a/user.svg", R"(<svg><use href="#body"/></svg>)");
    Write("a/loner.svg", R"(<svg><circle r="3"/></svg>)");
    writeParts("red");
    Run();
    EXPECT_EQ(Pixel("art/a/user", 3, 3), Red);
    std::set<fs::path> everCached = Cached();

    writeParts("blue");
    Run();
    EXPECT_EQ(Pixel("art/a/user", 3, 3), Blue);
    everCached.merge(Cached());
    // The first run caches two sprites and the second adds a new file for the user, which makes
    // three names in total. Two remaining files mean that the user's old one was removed and the
    // loner's was kept.
    EXPECT_EQ(everCached.size(), 3u);
    EXPECT_EQ(Cached().size(), 2u);
}

TEST_F(SpriteBake, TheStoreFindsBakedSpritesThroughAnAtlasAndAMap)
{
    Write("tiles/plate.svg", R"(<svg viewBox="0 0 128 64" data-atlas="floor"/>)");
    Run();
    // Taken from the maps folder, the tile's image path leads to art/tiles/plate, the name under
    // which the sprite was baked.
    WriteFileAtomic(m_folder / "assets/maps/room.tmx", R"(
        <map orientation="orthogonal" width="1" height="1" tilewidth="8" tileheight="8">
        <tileset firstgid="1"><tile id="0"><image source="../art/tiles/plate.svg" width="8" height="8"/></tile></tileset>
        <layer name="Floor"><data encoding="csv">1</data></layer></map>)");
    // Run bakes the art alone, so the map needs an entry by hand before the manifest is written.
    m_entries.push_back({"maps/room", "map", "maps/room.tmx", "", {}, {}});
    WriteFileAtomic(m_folder / "assets/manifest.tsv", Manifest::Format(m_entries));

    AssetStore& store = AssetStore::I();
    RegisterRenderAssets(store);
    store.Open(m_folder / "assets");
    const Sprite& plate = Require(store.Load<SpriteAtlas>("atlases/floor")->GetSprite("plate"));
    // At 64 pixels a unit, 128 by 64 pixels are 2 by 1 units.
    EXPECT_EQ(plate.Size(), (Vector2{2, 1}));
    const SceneObject& floor = Require(store.Load<Template>("maps/room")->Root().Find("Grid/Floor"));
    // Comparing addresses shows that the tile shares the atlas's sprite instead of holding an
    // equal copy.
    EXPECT_EQ(floor.Get<TileLayer>()->grid->Tiles().at(0).sprite.Get(), &plate);
}

TEST_F(SpriteBake, ABrokenSourceNamesItsFileAndLine)
{
    for (const char* second :
         {"<g></svg>", R"(<use href="#nobody"/></svg>)", R"(<g data-sprite="a" data-pivto="1 1"/></svg>)",
          R"(<g data-sprite="a" data-border="5"/></svg>)", R"(<g data-sprite="a"/><g data-sprite="a"/></svg>)"}) {
        Write("bad.svg", std::string("<svg viewBox=\"0 0 8 8\">\n") + second);
        EXPECT_THAT([this] { Run(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("bad.svg:2:"))) << second;
    }
}

} // namespace
} // namespace Bake
