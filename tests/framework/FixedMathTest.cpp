/*
 * Pins down fixed-point arithmetic and the angle, vector and shape helpers that work on it.
 * Compile-time assertions cover saturation and division, and a sweep compares the functions with
 * the standard library's results in double. The other tests use small figures whose answers can be
 * worked out by hand, including points on an edge and empty input.
 */
#include "Support.h"
#include "framework/math/FixedMU.h"
#include "framework/math/Geo.h"
#include "framework/math/MathEx.h"
#include "framework/records/RingBuffer.h"

using namespace Dravik;
using namespace Dravik::Math;

namespace {

static_assert(Fixed::MaxValue + 1 == Fixed::MaxValue && -Fixed::MinValue == Fixed::MaxValue);
// The first product, -10'000'000'000, lies below the range and stops at MinValue. The second,
// 1'600'000'000, still fits under 2 to the 31st, so dividing it back gives exactly 40'000.
static_assert(Fixed(100'000) * -100'000 == Fixed::MinValue && Fixed(40'000) * 40'000 / 40'000 == 40'000);
static_assert(Fixed::FromRaw(1) / 0 == Fixed::MaxValue && Fixed(-1) / 0 == Fixed::MinValue && Fixed(0) / 0 == 0);
static_assert((Fixed(-1) / 2).Floor() == -1);

TEST(Fixed, FunctionsAgreeWithFloatingPoint)
{
    for (Fixed x = -20; x < 20; x = x + Fixed(0.173f)) {
        const double real = x.ToDouble();
        EXPECT_NEAR(Fixed::Sin(x).ToDouble(), std::sin(real), 1e-8);
        EXPECT_NEAR(Fixed::Cos(x).ToDouble(), std::cos(real), 1e-8);
        EXPECT_NEAR(Fixed::Sqrt(Fixed::Abs(x)).ToDouble(), std::sqrt(std::abs(real)), 1e-9);
        for (const int other : {-3, 0, 7})
            EXPECT_NEAR(Fixed::Atan2(x, other).ToDouble(), std::atan2(real, other), 1e-8);
    }
    EXPECT_NEAR(Fixed::Tan(1).ToDouble(), std::tan(1.0), 1e-8);
    EXPECT_NEAR(Fixed::Sqrt(Fixed::MaxValue).ToDouble(), std::sqrt(0x1p31), 1e-6);
    EXPECT_EQ(Fixed(-1e30f), Fixed::MinValue);
    EXPECT_EQ(Fixed(NAN), 0);
}

TEST(MathEx, Angles)
{
    using namespace MathEx;
    for (const auto& [v, degrees] : {std::pair{Vec2::Left, 180}, {Vec2::Down, -90}, {{3, 3}, 45}, {{2, -1}, -27}})
        EXPECT_EQ(Dir(v), degrees);
    // The range includes -180 but not 180: 540 less one turn is 180, which becomes -180.
    EXPECT_EQ(RangeIn180(540), -180);
    EXPECT_EQ(RangeIn180(-181), 179);
    EXPECT_EQ(RangeInPi(Pi), -Pi);
    EXPECT_EQ(CalcArc4Turn2(0, 3, 1), 1);
    // 4 is more than half a turn, so the shorter way goes backwards, and the limit of 1 cuts it to
    // -1.
    EXPECT_EQ(CalcArc4Turn2(0, 4, 1), -1);
    EXPECT_EQ(CalcArcTurn2(Vec2::Right, Vec2::Up, 2), HalfPi);
    EXPECT_NEAR(CalcDir4Turn2(350, 10, 30).ToDouble(), 20, 1e-6);
}

TEST(MathEx, VectorsAreStoredRaw)
{
    const std::vector<Vec2> path{{1.5f, -2.0f}, Vec2::Up};
    RingBuffer buffer;
    MathEx::Write(buffer, path);
    MathEx::Write(buffer, std::nullopt);
    // The count 2 takes four bytes, low byte first, and 1.5 follows as 1.5 times 2 to the 32nd in
    // eight bytes.
    EXPECT_EQ(buffer.PeekBytes(12), Testing::Hex("02 00 00 00  00 00 00 80 01 00 00 00"));
    EXPECT_EQ(MathEx::ReadVec2Arr(buffer), path);
    EXPECT_FALSE(MathEx::ReadVec2Arr(buffer));
    buffer.Write(0x7FFFFFFF);
    EXPECT_FAILS(MathEx::ReadVec2Arr(buffer), "RingBuffer peeking overflow");
}

TEST(Geo, SegmentsPolygonsAndSides)
{
    Vec2 at;
    EXPECT_TRUE(Geo::LineSegementsIntersect({0, 0}, {2, 2}, {0, 2}, {2, 0}, at) && at == Vec2(1, 1));
    EXPECT_TRUE(Geo::LineSegementsIntersect(0, 0, 1, 0, 1, 0, 1, 1, at) && at == Vec2(1, 0));
    EXPECT_TRUE(!Geo::LineSegementsIntersect({0, 0}, {2, 0}, {1, 0}, {3, 0}, at) && at == Vec2::Zero);

    const std::vector<Vec2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    EXPECT_TRUE(Geo::IsPointInPolygon(square, {1, 1}));
    EXPECT_FALSE(Geo::IsPointInPolygon(square, {3, 1}) || Geo::IsPointInPolygon({}, {1, 1}));
    EXPECT_TRUE(Geo::IsPointOnRightSide(0, 0, 2, 0, 1, -1));
    // (3, -1) is on the right as well, but past the end of the segment, which stops at x = 2.
    EXPECT_FALSE(Geo::IsPointOnRightSide(0, 0, 2, 0, 1, 1) || Geo::IsPointOnRightSide(0, 0, 2, 0, 3, -1));
}

TEST(Geo, RectanglesAndFans)
{
    EXPECT_TRUE(MU::InRect({2, 2}, {2, 2}));
    EXPECT_FALSE(MU::InRect({2.5f, 1.0f}, {2, 2}) || MU::InRect(2, 0, 0, 0, 2, 2));
    EXPECT_EQ(MathEx::Clamp(Vec2(5, -1), {2, 2}), Vec2(2, 0));
    EXPECT_EQ(MU::ManhattanDist(1, 1, 4, -3), 7);
    // Two radii of 1 reach a distance of 2, so 1.5 ahead is a hit and 3 is not. The same 1.5
    // straight up misses because it lies outside the fan of 90 degrees.
    for (const auto& [center, hit] : {std::pair{Vec2(1.5f, 0.0f), true}, {{0.0f, 1.5f}, false}, {{3, 0}, false}})
        EXPECT_EQ(MU::IsFunOverlappedCircle(center, 1, Vec2::Zero, 1, 0, 90), hit);

    Vec2 zero;
    Vec2 down(0, -7);
    zero.Normalize();
    down.Normalize();
    EXPECT_EQ(down.PerpendicularL(), zero);
}

} // namespace
