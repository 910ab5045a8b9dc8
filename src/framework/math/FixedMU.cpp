/*
 * Fixed-point angles, rectangle tests, distances and a fan test, with the angles left to MathEx.
 * The shorter overloads forward to the fuller ones.
 */
#include "framework/math/FixedMU.h"

#include "framework/math/MathEx.h"

namespace Dravik::MU {
using namespace Math;

Fixed v2Degree(Fixed y, Fixed x)
{
    return MathEx::Arc2Dir(MathEx::Atan(y, x));
}

bool InRect(Fixed x, Fixed y, Fixed left, Fixed top, Fixed width, Fixed height)
{
    // Left 2 and width 3 accept 2 to 4, so 4.5 is already outside.
    return x >= left && x <= left + width - 1 && y >= top && y <= top + height - 1;
}

bool InRect(Vec2 v, Vec2 min, Vec2 max)
{
    return v.x >= min.x && v.x <= max.x && v.y >= min.y && v.y <= max.y;
}

bool InRect(Vec2 v, Vec2 max)
{
    return InRect(v, Vec2::Zero, max);
}

Fixed ManhattanDist(Vec2 v1, Vec2 v2)
{
    return Fixed::Abs(v1.x - v2.x) + Fixed::Abs(v1.y - v2.y);
}

int ManhattanDist(int v1x, int v1y, int v2x, int v2y)
{
    const auto point = [](int x, int y) { return Vec2(static_cast<float>(x), static_cast<float>(y)); };
    return ManhattanDist(point(v1x, v1y), point(v2x, v2y)).Floor();
}

bool IsFunOverlappedCircle(Vec2 circleCenter, Fixed circleR, Vec2 fanCenter, Fixed fanR, Fixed fanDir, Fixed fanAngle)
{
    const Vec2 offset = circleCenter - fanCenter;
    if (circleR + fanR < offset.Length())
        return false;
    // `fanAngle` is the whole opening, so 60 allows 30 to either side. The difference needs
    // folding: a fan facing 170 and a centre at -170 differ by -340, which is really 20.
    return fanAngle / 2 >= Fixed::Abs(MathEx::RangeIn180(v2Degree(offset.y, offset.x) - fanDir));
}

} // namespace Dravik::MU
