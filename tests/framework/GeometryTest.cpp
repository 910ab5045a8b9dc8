/*
 * Checks the geometry used for hit tests: directions and grid positions, and overlaps of
 * rectangles, circles and sectors, with Roman numerals besides. Shapes are default-made and then
 * filled by chained Init calls. Most expected results sit just inside or just outside a limit, so
 * a change in how touching shapes are treated shows up here.
 */
#include "Support.h"
#include "framework/geometry/GeometryExtension.h"

using namespace Dravik;
using namespace Dravik::Geometry;
using namespace Dravik::Geometry::GeometryExtension;

namespace {

// Builds a box whose width runs along the given angle. The axis has length 2, so the results below
// hold only if Init does not count on unit vectors.
Rectangle Box(Vector2 center, float w, float h, float degrees = 0)
{
    const Vector2 along = Utils::Rotate({2, 0}, degrees);
    return Rectangle().Init(center, w, h, along, Utils::Normal(along, true));
}

TEST(Utils, DirectionsGoBySigns)
{
    for (const Dir dir : Utils::EnumArray<Dir>())
        EXPECT_EQ(Utils::ToDir(Utils::ToV2(dir) * Vector2{0.001f, 5}), dir);
    EXPECT_EQ(Utils::ToV2(Dir::UpLeft), (Vector2{-1, 1}));
    EXPECT_EQ(Utils::ToDir({}), Dir::Right);
    EXPECT_EQ(Utils::ToV2(Dir{8}), Vector2::Zero);
    EXPECT_EQ(Utils::NextPos({2, 2}, Dir{9}), Pos(3, 1));
    EXPECT_EQ(Utils::GetSidePosition({}, Dir::UpLeft), (Vector2{-0.3f, 0.3f}));
    EXPECT_EQ(Utils::Clamp({-5, 9}, {0, 1, 2, 3}), (Vector2{0, 4}));
    EXPECT_EQ(Pos::Distance({}, {3, -4}), 7);
    EXPECT_EQ(Pos(1, -0.5f).ToString(), "(1,-0.5))");
}

TEST(Utils, RomanNumerals)
{
    EXPECT_EQ(Utils::ToRoman(4994), "MMMMCMXCIV");
    EXPECT_EQ(Utils::ToRoman(-5), "");
    for (const auto& [number, text] : {std::pair{0, "0"}, {4, "Ⅳ"}, {10, "Ⅹ"}, {11, "XI"}})
        EXPECT_EQ(Utils::ToRomanSingle(number), text);
}

TEST(HitTests, Rectangles)
{
    const Rectangle unit = Box({}, 1, 1);
    const struct {
        const char* what;
        Rectangle other;
        bool overlaps;
    } cases[] = {
        {"touching", Box({1, 0}, 1, 1), true},
        {"just apart", Box({0, 1.001f}, 1, 1), false},
        {"a level beam passing through", Box({}, 9, 0.1f), true},
        {"an upright beam passing through", Rectangle().Init({}, 9, 0.1f, {0, -1}, {1, 0}), true},
        {"a slanted beam passing through", Box({}, 9, 0.1f, 45), true},
        {"a slanted beam passing by", Box({1.2f, 0}, 9, 0.1f, 45), false},
        {"a beam without a direction", Rectangle().Init({}, 0, 1, {}, {}), false},
    };
    for (const auto& [what, other, overlaps] : cases) {
        EXPECT_EQ(RectangleIntersectRectangle(unit, other), overlaps) << what;
        EXPECT_EQ(RectangleIntersectRectangle(other, unit), overlaps) << what;
    }
    EXPECT_TRUE(Box({}, 4, 1, 90).Contains({0, 1.9f}));
    EXPECT_FALSE(Box({}, 4, 1, 90).Contains({1.9f, 0}));
    EXPECT_FALSE(Rectangle().Init({}, 4, 1, {1, 0}, {}).Contains({}));
}

TEST(HitTests, ARectangleFollowsItsBound)
{
    // The sides become 1 * 2 + 2 = 4 and 0.5 * 2 + 2 = 3, hence the diagonal of 5. Centred on x =
    // 10 the body starts at x = 8, which a circle of radius 1 at x = 7 just touches.
    const RectangleBound bound = RectangleBound().Init(1, 0.5f, Vector2::Right, Vector2::Up) * 2 + 2;
    Rectangle body;
    body.Init(bound).SyncCenter(bound, {10, 0});
    EXPECT_EQ(body.Vertexes[1], (Vector2{12, -1.5f}));
    EXPECT_EQ(body.Diagonal, 5);
    EXPECT_TRUE(CircleIntersectRectangle(Circle().Init({7, 0}, 1), body));
    EXPECT_TRUE(CircleIntersectRectangle(Circle().Init({10, 0}, 1), body));
    EXPECT_FALSE(CircleIntersectRectangle(Circle().Init({6.9f, 0}, 1), body));
}

TEST(HitTests, Sectors)
{
    const Sector upwards = Sector().Init({}, {0, 3}, 2, 45);
    // The boxes have side 1, so one at height 2.2 begins at 1.7, within the radius of 2, and one
    // at 2.6 begins at 2.1, out of reach.
    const std::pair<Vector2, bool> cases[] = {{{0, 2.2f}, true},   {{0, 2.6f}, false}, {{0, 3.1f}, false},
                                              {{0, -1.5f}, false}, {{2, 0}, false},    {{}, true}};
    for (const auto& [center, hit] : cases)
        EXPECT_EQ(SectorIntersectRectangle(upwards, Box(center, 1, 1)), hit) << center.x << ", " << center.y;

    // A narrow swing is forgiving to its sides.
    EXPECT_TRUE(SectorIntersectRectangle(Sector().Init({}, {0, 1}, 4, 5), Box({1.5f, 2}, 0.5f, 0.5f)));

    // The 120 counts to each side of the direction, 240 degrees in all, so each half spans 120 and
    // has a half angle of 60.
    const auto [left, right] = Sector::Split({}, {1, 0}, 2, 120);
    EXPECT_EQ(left.HalfAngle, 60);
    EXPECT_NEAR(left.Edge_L.Angle(), 120, 1e-3);
    EXPECT_NEAR(right.Edge_R.Angle(), -120, 1e-3);
}

} // namespace
