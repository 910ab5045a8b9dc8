/*
 * Draws small scenes off screen and checks them, either by reading single pixels back or by
 * looking at the vertices and batches of a draw list. The fixture provides a display, a camera,
 * named sorting layers and a two-coloured sprite, so that one pixel tells which half of which
 * sprite lies in front. Tests of state kept between frames hold one ScenePainter through many
 * random changes and compare its output with a plain stable sort or with a painter made anew. The
 * scene and the sorting layers are shared by all tests, so the fixture clears and reloads them
 * after each one.
 */
#include "engine/backend/OffscreenDisplay.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ScenePainter.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/FontFace.h"
#include "engine/render/text/GlyphCache.h"
#include "engine/render/text/WorldText.h"
#include "engine/render/tiles/TileLayer.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

#include <cstring>
#include <numeric>
#include <random>

namespace Engine {
namespace {

constexpr Rgba Red{255, 0, 0, 255};
constexpr Rgba Blue{0, 0, 255, 255};
constexpr Rgba White{255, 255, 255, 255};
constexpr Rgba Black{0, 0, 0, 255};

// The order in which a painter drew its quads, for sprites that carry their number in their colour's red.
std::vector<int> DrawnOrder(ScenePainter& painter)
{
    std::vector<int> drawn;
    const std::span<const Vertex> vertices = painter.Paint().Vertices();
    // A quad has four vertices of one colour, so every fourth vertex stands for one quad. The
    // result is one number per sprite only while no sprite flashes, since a flash adds a second
    // quad.
    for (size_t i = 0; i < vertices.size(); i += 4)
        drawn.push_back(vertices[i].color.r);
    return drawn;
}

// Frames of change: in every `burstEvery`th frame `burst` random picks of the items are changed, in the others
// `trickle`; each frame is then checked, until a check fails.
struct Churn {
    int frames;
    // Must not be 0, as the frame number is taken modulo it. With 4, the bursts fall on frames 0,
    // 4, 8 and so on.
    int burstEvery;
    int burst;
    int trickle;
};
// The items are pointers or Refs, and there must be at least one, as a pick is a random number
// modulo their count. The same item may be picked twice in a frame. Frame 0 is a burst, so even
// the first check sees a changed scene.
template <class Items, class Change, class Check>
void RunChurn(const Items& items, uint32_t seed, Churn churn, Change change, Check check)
{
    // The fixed seed makes a failing frame come back in the next run. Picks use the raw numbers
    // with a modulo, as the standard distributions may differ between libraries.
    std::mt19937 random(seed);
    // A failed ASSERT inside `check` returns only from that callable, so the loop itself has to
    // ask whether one has failed.
    for (int frame = 0; frame < churn.frames && !testing::Test::HasFatalFailure(); ++frame) {
        const int changes = frame % churn.burstEvery == 0 ? churn.burst : churn.trickle;
        for (int i = 0; i < changes; ++i)
            change(*items[random() % items.size()], random);
        check(frame);
    }
}

// A view of 20 x 10 units at 16 pixels to the unit, and a sprite of 2 x 2 units: red on the left, blue on the right.
class Drawing : public testing::Test {
protected:
    Drawing()
    {
        // The first list runs from back to front, so "floor" lies behind "Default". The second
        // holds layers that keep their full colour in the dark.
        SortingLayers::I().Define({"floor", "Default"}, {"top"});
        Bitmap page(64, 32, White);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x)
                page.At(x, y) = x < 16 ? Red : Blue;
        }
        // 32 pixels at 16 to the unit make the two units. Only the left half of the page is the
        // sprite's picture.
        m_sprite = Make<Sprite>(Make<Texture>(std::move(page)), PixelRect{0, 0, 32, 32});
        m_sprite->pixelsPerUnit = 16;
        // The right half of the page was left white and gives the shape that a flash shows. As it
        // lies on the same texture, a flashing sprite needs no batch of its own.
        m_sprite->SetSilhouette({32, 0, 32, 32});
    }

    ~Drawing() override
    {
        // This runs before the members are destroyed, so the scene's objects go while the display
        // still exists. From here on m_camera refers to a destroyed object.
        Scene::I().Clear();
        SortingLayers::I().Load();
    }

    SpriteRenderer& AddSprite(Vector2 position = {}, SceneObject* parent = nullptr)
    {
        SpriteRenderer& renderer = SceneObject::Create("Sprite", parent)->Add<SpriteRenderer>();
        // The position is local, so under a parent it is an offset from the parent's place.
        renderer.Owner().SetLocalPosition(position);
        renderer.sprite = m_sprite;
        return renderer;
    }

    // Takes a new picture at each call, so a change made just before is in it. Screen points count
    // up from the bottom and rows of the picture down from the top: (2.5, 2) is the screen point
    // (200, 112) and thus row 160 - 1 - 112 = 47. The point must lie on the display.
    Rgba ColorAt(Vector2 world)
    {
        const Vector2 point = m_camera.WorldToScreenPoint(world);
        return m_display.Capture().At(static_cast<int>(point.x), Screen::Height() - 1 - static_cast<int>(point.y));
    }

    // Members are made in the order of their declaration, so the display exists before the camera
    // does, and both before the constructor's body runs.
    OffscreenDisplay m_display{{320, 160}};
    Camera& m_camera = SceneObject::Create("Camera")->Add<Camera>();
    Ref<Sprite> m_sprite;
};

// The differences of the three colour channels are added up and may come to 6 together, which
// leaves room for rounding in blends. Alpha is not compared.
MATCHER_P(IsAbout, color, "")
{
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) <= 6;
}

TEST_F(Drawing, SpritesFollowFlipRotationFlashAndMaterial)
{
    SpriteRenderer& sprite = AddSprite({3, 2});
    // The sprite covers x from 2 to 4, so 2.5 lies in its left half.
    EXPECT_EQ(ColorAt({2.5f, 2}), Red);
    sprite.flipX = true;
    EXPECT_EQ(ColorAt({2.5f, 2}), Blue);
    sprite.Owner().SetLocalRotation(90);
    // After the flip red is on the right, and a quarter turn to the left carries the right side to
    // the top.
    EXPECT_EQ(ColorAt({3, 2.5f}), Red);

    sprite.material = Make<Material>();
    // The wash's alpha is its strength: half green over red leaves about 128 of each.
    sprite.material->wash = {0, 1, 0, 0.5f};
    EXPECT_THAT(ColorAt({3, 2.5f}), IsAbout(Rgba{128, 128, 0, 255}));
    // A full flash covers the wash as well.
    sprite.flash = 1;
    EXPECT_EQ(ColorAt({3, 2.5f}), White);
    sprite.Owner().SetActive(false);
    EXPECT_EQ(ColorAt({3, 2.5f}), Black);
}

TEST_F(Drawing, LayerBeatsOrderWhichBeatsDepthWhichBeatsAge)
{
    SpriteRenderer& red = AddSprite();
    SpriteRenderer& blue = AddSprite();
    blue.flipX = true;
    const Vector2 spot{-0.5f, 0};

    // The sprites lie on the same spot and are equal in layer, order and depth, so the younger is
    // in front. Each following step lets a stronger rule overturn the one before it.
    EXPECT_EQ(ColorAt(spot), Blue);
    blue.depth = -1;
    EXPECT_EQ(ColorAt(spot), Red);
    red.sortingOrder = -5;
    EXPECT_EQ(ColorAt(spot), Blue);
    blue.SetSortingLayer("floor");
    EXPECT_EQ(ColorAt(spot), Red);
    // A layer that was never defined is refused rather than added.
    EXPECT_THROW(blue.SetSortingLayer("ceiling"), Error);
}

TEST_F(Drawing, TheLowerFigureIsDrawnInFrontWhole)
{
    const Ref<SceneObject> lower = SceneObject::Create("Lower");
    const Ref<SceneObject> upper = SceneObject::Create("Upper");
    upper->SetPosition({0, 0.2f});
    // Taken alone, this sprite is the one further up and has the smaller depth, so it would lie
    // behind. Only the groups, which compare the figures' own heights of 0 and 0.2, bring it to
    // the front.
    AddSprite({0, 0.5f}, lower).depth = -1;
    AddSprite({}, upper).flipX = true;
    lower->Add<SortingGroup>();
    upper->Add<SortingGroup>();

    EXPECT_EQ(ColorAt({-0.5f, 0.3f}), Red);
}

TEST_F(Drawing, DarknessSparesUnlitLayersAndPointLights)
{
    AddSprite({-6, 0});
    AddSprite({0, 0}).SetSortingLayer("top");
    // Set off by half a unit from the lamp, so that the lamp's centre at x = 6 falls in the red
    // half, which runs from 5.5 to 6.5.
    AddSprite({6.5f, 0});
    Light2D& global = SceneObject::Create("Global")->Add<Light2D>();
    global.global = true;
    // A global light of no intensity makes the darkness. Without any light the scene would show in
    // full colour.
    global.intensity = 0;
    SceneObject::Create("Lamp")->Add<Light2D>().Owner().SetPosition({6, 0});

    EXPECT_EQ(ColorAt({-6.5f, 0}), Black);
    EXPECT_EQ(ColorAt({-0.5f, 0}), Red);
    EXPECT_GT(ColorAt({6, 0}).r, 240);
}

// The light is summed again only when the view or a light has changed, so each change must show in the next picture.
TEST_F(Drawing, TheLightFollowsLampsAndTheCameraFromFrameToFrame)
{
    AddSprite({-6, 0});
    AddSprite({6.5f, 0});
    Light2D& global = SceneObject::Create("Global")->Add<Light2D>();
    global.global = true;
    global.intensity = 0;
    Light2D& lamp = SceneObject::Create("Lamp")->Add<Light2D>();
    lamp.Owner().SetPosition({6, 0});
    EXPECT_GT(ColorAt({6, 0}).r, 240);
    EXPECT_EQ(ColorAt({-6.5f, 0}), Black);

    lamp.Owner().SetPosition({-6, 0});
    EXPECT_EQ(ColorAt({6, 0}), Black);
    EXPECT_GT(ColorAt({-6.5f, 0}).r, 240);

    // The lamp stays where it is in the world when the view moves.
    m_camera.Owner().SetPosition({-2, 0});
    // The view now runs from -12 to 8, so both points can still be read.
    EXPECT_GT(ColorAt({-6.5f, 0}).r, 240);
    EXPECT_EQ(ColorAt({6, 0}), Black);

    lamp.intensity = 0;
    EXPECT_EQ(ColorAt({-6.5f, 0}), Black);
    // A global light alone reaches every lit sprite, and at intensity 1 it gives back the sprite's
    // own colour but for rounding.
    global.intensity = 1;
    EXPECT_THAT(ColorAt({6, 0}), IsAbout(Red));
    lamp.SetEnabled(false);
    global.SetEnabled(false);
    // With no light enabled nothing is darkened, so the colour is exact here.
    EXPECT_EQ(ColorAt({-6.5f, 0}), Red);
}

TEST_F(Drawing, ALinesPictureRepeatsAndScrollsWithItsMaterialsTime)
{
    LineRenderer& line = SceneObject::Create("Line")->Add<LineRenderer>();
    // The middle point shows that the picture runs on across a joint. Measured from the line's
    // start, 3.5 is 1.5 into the second picture and blue; if the picture began anew at x = 3, it
    // would be red.
    line.positions = {{0, 0}, {3, 0}, {8, 0}};
    line.width = 2;
    line.material = Make<Material>();
    line.material->frames = {m_sprite};
    line.material->scroll = 1;

    EXPECT_EQ(ColorAt({3.5f, 0}), Blue);
    EXPECT_EQ(ColorAt({6.5f, 0}), Red);
    line.material->SetFloat("_time", 0.5f);
    // A shift by half a picture, which is one unit, turns red into blue whichever way it goes, so
    // the direction is not tested here.
    EXPECT_EQ(ColorAt({6.5f, 0}), Blue);
}

TEST_F(Drawing, TheViewportLeavesBarsAndConversionsAgreeWithIt)
{
    m_display.Resize({320, 240});
    // Of 240 pixels the view takes 180 and leaves bars of 30 below and above. Ten units over 180
    // pixels make 18 pixels to the unit.
    m_camera.viewport = {0, 0.125f, 1, 0.75f};
    m_camera.background = Color::White;
    m_camera.Owner().SetPosition({100, 50});
    AddSprite({100, 55});

    // The view's lower edge, five units below the camera, lies on top of the lower bar at 30, and
    // its upper edge at 30 + 180 = 210.
    EXPECT_EQ(m_camera.WorldToScreenPoint({100, 45}), (Vector2{160, 30}));
    EXPECT_EQ(m_camera.ScreenToWorldPoint({160, 210}), (Vector2{100, 55}));
    EXPECT_EQ(ColorAt({100, 50}), White);
    EXPECT_EQ(ColorAt({99.5f, 54.5f}), Red);
    // The sprite reaches up to y = 56 but the view ends at 55. The bar shows neither the sprite
    // nor the white background.
    EXPECT_EQ(ColorAt({99.5f, 55.5f}), Black);
}

TEST_F(Drawing, SpritesOfOnePageShareABatchAndThoseOutOfSightAreDropped)
{
    for (int i = 0; i < 2300; ++i) {
        SpriteRenderer& sprite = AddSprite({static_cast<float>(i % 19 - 9), static_cast<float>(i % 9 - 4)});
        sprite.sortingOrder = i * 7 % 500;
        // Glowing and plain sprites alternate, so the single batch also shows that glow needs no
        // change of blending.
        sprite.glow = static_cast<float>(i % 2);
        sprite.flash = i < 100 ? 1 : 0;
    }
    // The view ends at x = 10 and this sprite begins at 10.5. The next one has no valid place at
    // all and must be dropped as well.
    AddSprite({11.5f, 0});
    AddSprite({std::nanf(""), 0});

    ScenePainter painter;
    const DrawList& list = painter.Paint();
    EXPECT_EQ(list.Batches().size(), 1u);
    // 2300 sprites and a second quad for each of the 100 that flash, with four vertices each.
    EXPECT_EQ(list.Vertices().size(), 2400u * 4);
}

// Frame after frame a few renderers change their order or leave and come back, and the painter, which sorts only
// those, must give the order that a whole sort would.
TEST_F(Drawing, TheOrderKeptFromFrameToFrameMatchesAWholeSort)
{
    std::vector<SpriteRenderer*> sprites;
    // At most 256 sprites can be told apart by one byte of red. All lie in view, as a dropped one
    // would be missing from the drawn order.
    for (int i = 0; i < 250; ++i) {
        SpriteRenderer& sprite = AddSprite();
        // The red channel names the sprite in the list.
        sprite.color = {static_cast<float>(i) / 255, 1, 1, 1};
        sprite.sortingOrder = i % 3;
        sprite.depth = i % 5;
        sprites.push_back(&sprite);
    }

    ScenePainter painter;
    const auto change = [](SpriteRenderer& sprite, std::mt19937& random) {
        if (random() % 4 == 0) {
            // A sprite that leaves and comes back keeps its age: among equals it must return to
            // its old place and not go last.
            sprite.SetEnabled(false);
            sprite.SetEnabled(true);
        } else {
            sprite.sortingOrder = static_cast<int>(random() % 3);
            sprite.depth = static_cast<int>(random() % 5);
        }
    };
    RunChurn(sprites, 7, {.frames = 40, .burstEvery = 4, .burst = 60, .trickle = 3}, change, [&](int frame) {
        std::vector<int> expected(sprites.size());
        std::iota(expected.begin(), expected.end(), 0);
        // The numbers start in order of creation and the sort is stable, so equal sprites stay
        // ordered by age.
        std::ranges::stable_sort(expected, [&](int a, int b) {
            return std::pair(sprites[a]->sortingOrder, sprites[a]->depth) <
                   std::pair(sprites[b]->sortingOrder, sprites[b]->depth);
        });
        ASSERT_EQ(DrawnOrder(painter), expected) << "frame " << frame;
    });
}

// White is the common colour and is converted by a shortcut, which must give the bytes of the general conversion: an
// alpha above 1 takes the general one to the same result.
TEST(Tints, WhiteAgreesWithTheGeneralConversion)
{
    const Color overWhite{1, 1, 1, 2};
    // Glow lowers the alpha and leaves the colour channels alone: 0.25 gives 255 * 0.75 = 191.25,
    // hence 191. From a glow of 1 on, the alpha stays at 0.
    for (const auto& [glow, alpha] : {std::pair{0.0f, 255}, {0.5f, 128}, {0.25f, 191}, {1.0f, 0}, {2.0f, 0}}) {
        EXPECT_EQ(Tint(Color::White, glow).value, (Rgba{255, 255, 255, static_cast<uint8_t>(alpha)})) << glow;
        EXPECT_EQ(Tint(Color::White, glow).value, Tint(overWhite, glow).value) << glow;
    }
    // No particular bytes are asked for here, only that both ways treat a glow that is no number
    // alike.
    EXPECT_EQ(Tint(Color::White, std::nanf("")).value, Tint(overWhite, std::nanf("")).value);
    // The colour is multiplied by its alpha: 0.5 * 0.5 * 255 = 63.75 is rounded to 64.
    EXPECT_EQ(Tint({1, 0.5f, 0, 0.5f}).value, (Rgba{128, 64, 0, 128}));
}

// Figures walk up and down among loose sprites, and the order kept from frame to frame must stay that of a whole sort:
// the loose ones in front, then the figures from the lowest down, each whole and its parts by depth.
TEST_F(Drawing, TheOrderOfWalkingFiguresMatchesAWholeSort)
{
    struct Part {
        SpriteRenderer* sprite;
        SceneObject* figure;
        int index;
    };
    std::vector<Ref<SceneObject>> figures;
    std::vector<Part> parts;
    for (int i = 0; i < 30; ++i) {
        SceneObject* figure = nullptr;
        // Every third round makes two loose sprites, the others a figure of two parts: 20 figures
        // and 60 sprites in all.
        if (i % 3 != 0) {
            figure = figures.emplace_back(SceneObject::Create("Figure")).Get();
            figure->SetPosition({static_cast<float>(i % 7 - 3), static_cast<float>(i % 5 - 2)});
        }
        for (int depth = 0; depth < 2; ++depth) {
            SpriteRenderer& sprite = AddSprite({}, figure);
            sprite.color = {static_cast<float>(parts.size()) / 255, 1, 1, 1};
            // The part made first gets the greater depth, so a figure's parts must come out
            // against their order of creation.
            sprite.depth = figure ? 1 - depth : 0;
            parts.push_back({&sprite, figure, static_cast<int>(parts.size())});
        }
        if (figure)
            figure->Add<SortingGroup>();
    }

    ScenePainter painter;
    // Some land on the same height as another, where age decides.
    const auto move = [](SceneObject& figure, std::mt19937& random) {
        // Nine heights from -2 to 2 for 20 figures, so some always share one. Only the height
        // changes, as x has no say in the order.
        figure.SetPosition({figure.Position().x, static_cast<float>(random() % 9) / 2 - 2});
    };
    RunChurn(figures, 11, {.frames = 30, .burstEvery = 5, .burst = 12, .trickle = 2}, move, [&](int frame) {
        std::vector<Part> expected = parts;
        // Sorted from back to front, as the list is drawn: figures before loose sprites, higher
        // figures before lower ones, older before younger. Two loose sprites compare as equal and
        // keep their order of creation.
        std::ranges::stable_sort(expected, [](const Part& a, const Part& b) {
            if (!a.figure || !b.figure)
                return a.figure != nullptr && b.figure == nullptr;
            if (a.figure != b.figure) {
                const float aHeight = a.figure->Position().y;
                const float bHeight = b.figure->Position().y;
                return aHeight != bHeight ? aHeight > bHeight : a.figure->Serial() < b.figure->Serial();
            }
            return a.sprite->depth < b.sprite->depth;
        });
        std::vector<int> expectedIndices;
        for (const Part& part : expected)
            expectedIndices.push_back(part.index);
        ASSERT_EQ(DrawnOrder(painter), expectedIndices) << "frame " << frame;
    });
}

// A painter keeps its light and its order from frame to frame; whatever changes, its picture must be the one that a
// new painter makes of the same scene.
TEST_F(Drawing, AKeptPainterDrawsWhatANewOneDrawsWhateverChanges)
{
    std::mt19937 random(5);
    const auto chance = [&](int in) { return random() % in == 0; };
    const auto anywhere = [&](float reach) {
        // Gives a place from -reach to reach in steps of a thousandth. The number becomes an int
        // before 1000 is taken off, as unsigned it would wrap round below zero.
        return static_cast<float>(static_cast<int>(random() % 2001) - 1000) / 1000 * reach;
    };

    TileLayer& floor = SceneObject::Create("Floor")->Add<TileLayer>();
    floor.grid = Make<TileGrid>();
    floor.grid->Resize(30, 16);
    floor.grid->SetTiles({{m_sprite, {0, 0, 1, 1}, {1, 1}}, {m_sprite, {0, 0, 0.5f, 0.5f}, {2, 2}}});
    for (int y = 0; y < 16; ++y) {
        // Gives -3 to 1, of which only 0 and 1 are numbers of the two tiles, so the floor has
        // holes.
        for (int x = 0; x < 30; ++x)
            floor.grid->Set(x, y, {.tile = static_cast<int16_t>(static_cast<int>(random() % 5) - 3)});
    }
    floor.Owner().SetPosition({-15, -8});
    floor.SetSortingLayer("floor");

    std::vector<Ref<SceneObject>> holders;
    for (int i = 0; i < 4; ++i)
        holders.push_back(SceneObject::Create("Holder"));
    std::vector<Ref<SpriteRenderer>> sprites;
    std::vector<Ref<Light2D>> lights;
    const auto addSprite = [&] {
        SpriteRenderer& sprite =
            AddSprite({anywhere(12), anywhere(7)}, chance(2) ? holders[random() % 4].Get() : nullptr);
        sprite.color = {static_cast<float>(random() % 256) / 255, 1, 1, 1};
        sprites.emplace_back(&sprite);
    };
    const auto addLight = [&] {
        Light2D& light = SceneObject::Create("Lamp", chance(2) ? holders[random() % 4].Get() : nullptr)->Add<Light2D>();
        light.Owner().SetPosition({anywhere(12), anywhere(7)});
        light.global = chance(4);
        // A radius or an intensity of 0 may come up too, which covers lights that add nothing.
        light.radius = static_cast<float>(random() % 8);
        light.intensity = static_cast<float>(random() % 5) / 2;
        lights.emplace_back(&light);
    };
    for (int i = 0; i < 40; ++i)
        addSprite();
    for (int i = 0; i < 4; ++i)
        addLight();

    ScenePainter kept;
    for (int frame = 0; frame < 400; ++frame) {
        // Up to three changes a frame. In about a quarter of the frames nothing changes, and the
        // painter must then do with what it has kept.
        for (int change = static_cast<int>(random() % 4); change > 0; --change) {
            SpriteRenderer& sprite = *sprites[random() % sprites.size()];
            switch (random() % 18) {
            case 0: sprite.sortingOrder = static_cast<int>(random() % 3); break;
            case 1: sprite.depth = static_cast<int>(random() % 3); break;
            case 2: sprite.SetSortingLayer(static_cast<int>(random() % 3)); break;
            case 3: sprite.SetEnabled(!sprite.IsEnabled()); break;
            case 4: sprite.Owner().SetParent(chance(2) ? holders[random() % 4].Get() : nullptr); break;
            case 5: {
                SceneObject& holder = *holders[random() % 4];
                // Puts a group on the holder or takes it away, so the sprites under it turn from
                // loose ones into a figure and back.
                if (SortingGroup* group = holder.Get<SortingGroup>())
                    group->DestroyNow();
                else
                    holder.Add<SortingGroup>().reach = static_cast<float>(random() % 3) * 4;
                break;
            }
            case 6: {
                // Near, or where a figure with a reach is out of view.
                const float away = chance(2) ? 1 : 4;
                holders[random() % 4]->SetPosition({anywhere(8 * away), anywhere(5 * away)});
                break;
            }
            case 7: {
                const size_t i = random() % sprites.size();
                sprites[i]->Owner().DestroyNow();
                // The Ref goes together with its sprite, since later changes pick from this list
                // and use what they pick. The sprite added in its place keeps the count at 40.
                sprites.erase(sprites.begin() + static_cast<ptrdiff_t>(i));
                addSprite();
                break;
            }
            case 8: sprite.Owner().SetActive(!sprite.Owner().IsActive()); break;
            case 9: m_camera.Owner().SetPosition({anywhere(6), anywhere(4)}); break;
            case 10: m_camera.orthographicSize = 4 + static_cast<float>(random() % 3); break;
            default: {
                // Lights can all have been destroyed, and a pick from an empty list would be a
                // modulo by 0.
                if (lights.empty()) {
                    addLight();
                    break;
                }
                const size_t i = random() % lights.size();
                Light2D& light = *lights[i];
                switch (random() % 8) {
                case 0: light.Owner().SetPosition({anywhere(12), anywhere(7)}); break;
                case 1: light.color = {static_cast<float>(random() % 3) / 2, 1, 0.5f, 1}; break;
                case 2: light.intensity = static_cast<float>(random() % 5) / 2; break;
                case 3: light.radius = static_cast<float>(random() % 8); break;
                case 4: light.global = !light.global; break;
                case 5: light.SetEnabled(!light.IsEnabled()); break;
                case 6:
                    light.Owner().DestroyNow();
                    lights.erase(lights.begin() + static_cast<ptrdiff_t>(i));
                    if (chance(2))
                        addLight();
                    break;
                default: addLight(); break;
                }
            }
            }
        }

        const DrawList& mine = kept.Paint();
        // Made anew in each frame, so it has nothing from earlier frames to rely on.
        ScenePainter fresh;
        const DrawList& theirs = fresh.Paint();
        ASSERT_EQ(mine.Vertices().size(), theirs.Vertices().size()) << "frame " << frame;
        // Compares byte for byte, so even the smallest difference in a place or colour fails. The
        // sizes must have been found equal before, or this could read past the shorter list.
        ASSERT_EQ(std::memcmp(mine.Vertices().data(), theirs.Vertices().data(), mine.Vertices().size_bytes()), 0)
            << "frame " << frame;
        ASSERT_TRUE(std::ranges::equal(mine.Indices(), theirs.Indices())) << "frame " << frame;
        ASSERT_EQ(mine.Batches().size(), theirs.Batches().size()) << "frame " << frame;
        for (size_t i = 0; i < mine.Batches().size(); ++i) {
            const DrawBatch& a = mine.Batches()[i];
            const DrawBatch& b = theirs.Batches()[i];
            ASSERT_TRUE(a.texture == b.texture && a.blend == b.blend && a.firstVertex == b.firstVertex &&
                        a.vertexCount == b.vertexCount && a.firstIndex == b.firstIndex && a.indexCount == b.indexCount)
                << "frame " << frame << ", batch " << i;
        }
    }
}

TEST_F(Drawing, NestedClipsIntersect)
{
    DrawList list;
    // Ten pixels to the unit.
    list.Begin({0, 0, 100, 100}, {0, 0, 10, 10}, Color::Black);
    list.PushClip({2, 2, 4, 4});
    list.PushClip({4, 0, 10, 5});
    // The two clips share x from 4 to 6 and y from 2 to 5.
    EXPECT_TRUE(list.Place(Quad::Of({5, 3, 1, 1})).has_value());
    EXPECT_FALSE(list.Place(Quad::Of({0, 0, 1, 1})).has_value());
    list.AddSolid(Quad::Of({0, 0, 10, 10}), Color::White);
    list.PopClip();
    // After the pop only the first clip is left, which ends at 6, so nothing remains in common.
    // The solid added below must then leave no batch behind.
    list.PushClip({8, 8, 1, 1});
    EXPECT_FALSE(list.Place(Quad::Of({0, 0, 10, 10})).has_value());
    list.AddSolid(Quad::Of({0, 0, 10, 10}), Color::White);

    ASSERT_EQ(list.Batches().size(), 1u);
    // Rows count from the top: the upper edge at y = 5 is row (10 - 5) * 10 = 50, and three units
    // make 30 rows.
    EXPECT_EQ(list.Batches()[0].clip, (PixelRect{40, 50, 20, 30}));
}

TEST_F(Drawing, TextFallsBackFaceByFaceAndSurvivesAFullGlyphCache)
{
    for (const char32_t character : std::u32string_view(U"Aßяіїєґ汉體あ"))
        EXPECT_TRUE(Font::Default().HasGlyph(character)) << static_cast<uint32_t>(character);

    WorldText& label = SceneObject::Create("Label")->Add<WorldText>();
    label.text = "■";
    label.size = 2;
    EXPECT_EQ(ColorAt({}), White);

    // Glyphs one unit high are 256 pixels here, so a hundred of them crowd the cache. The list is
    // never shown; the label must find its glyph again afterwards.
    DrawList flood;
    flood.Begin({0, 0, 256, 256}, {0, 0, 1, 1}, Color::Black);
    for (char32_t character = U'汉'; character < U'汉' + 100; ++character)
        Font::Default().DrawGlyph(flood, character, {}, {1, 0}, {0, 1}, Color::White);
    EXPECT_EQ(ColorAt({}), White);
}

TEST_F(Drawing, GlyphCacheFindsEveryGlyphAgainAfterItGrows)
{
    // Ten glyphs at a hundred sizes, each a quarter of a pixel apart: many times what the cache first makes room for.
    FontFace& face = FontFace::SystemDefault(false);
    GlyphCache cache;
    const auto each = [&](auto visit) {
        for (unsigned glyph = 36; glyph < 46; ++glyph) {
            for (int step = 0; step < 100; ++step)
                visit(glyph, 6 + static_cast<float>(step) / GlyphCache::StepsPerPixel);
        }
    };
    // Holds copies, since an entry inside the cache might move when it grows.
    std::vector<GlyphCache::Entry> stored;
    each([&](unsigned glyph, float size) { stored.push_back(cache.Get(face, glyph, size, 0, 0)); });

    auto expected = stored.begin();
    // Visits the glyphs in the same order as before, so the iterator keeps step. A glyph stored a
    // second time would lie elsewhere on a page and fail the comparison.
    each([&](unsigned glyph, float size) {
        const GlyphCache::Entry& found = cache.Get(face, glyph, size, 0, 0);
        EXPECT_EQ(found.page, expected->page) << glyph << " at " << size;
        EXPECT_EQ(found.uv, expected->uv) << glyph << " at " << size;
        EXPECT_EQ(found.bounds, expected->bounds) << glyph << " at " << size;
        ++expected;
    });
}

} // namespace
} // namespace Engine
