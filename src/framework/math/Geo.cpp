/*
 * Answers segment and polygon questions with Fixed arithmetic. The segment tests express a point
 * as a fraction of the way along a segment, and IsFraction keeps it between the two ends. The
 * overloads taking separate coordinates only pack them into vectors.
 */
#include "framework/math/Geo.h"

#include "framework/math/MathEx.h"

namespace Dravik::Math::Geo {

namespace {

bool IsFraction(Fixed t)
{
    return t >= 0 && t <= 1;
}

} // namespace

bool LineSegementsIntersect(Vec2 p, Vec2 p2, Vec2 q, Vec2 q2, Vec2& intersection)
{
    intersection = Vec2::Zero;
    const Vec2 r = p2 - p;
    const Vec2 s = q2 - q;
    const Fixed d = r.Cross(s);
    if (d == 0)
        return false;
    // Here t and u are how far along each segment the lines meet. For (0, 0)-(4, 0) and (1,
    // -1)-(1, 1) they are 0.25 and 0.5, so the segments meet at (1, 0).
    const Fixed t = (q - p).Cross(s) / d;
    const Fixed u = (q - p).Cross(r) / d;
    if (!IsFraction(t) || !IsFraction(u))
        return false;
    intersection = p + r * t;
    return true;
}

bool LineSegementsIntersect(Fixed px, Fixed py, Fixed p2x, Fixed p2y, Fixed qx, Fixed qy, Fixed q2x, Fixed q2y,
                            Vec2& interPt)
{
    return LineSegementsIntersect({px, py}, {p2x, p2y}, {qx, qy}, {q2x, q2y}, interPt);
}

bool IsPointInPolygon(std::span<const Vec2> polygon, Vec2 point)
{
    bool inside = false;
    // `j` trails `i` by one corner and starts at the last, which closes the polygon. For an empty
    // one it wraps round, but the loop never runs.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[j];
        // The first condition also keeps the divisor from being zero, and its strict comparison
        // counts a corner shared by two edges only once as the outline passes it.
        if ((a.y > point.y) != (b.y > point.y) && point.x - a.x < (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

bool IsPointOnRightSide(Vec2 lineStart, Vec2 lineEnd, Vec2 pt)
{
    const Vec2 along = lineEnd - lineStart;
    const Vec2 offset = pt - lineStart;
    // A segment without length must leave first: 0 / 0 is 0 in Fixed and would pass as a fraction.
    if (along == Vec2::Zero || !IsFraction(offset * along / along.Length2()))
        return false;
    // A point exactly on the line differs by 0 and is not on the right.
    return MathEx::RangeInPi(MathEx::Arc(offset) - MathEx::Arc(along)) < 0;
}

bool IsPointOnRightSide(Fixed startX, Fixed startY, Fixed endX, Fixed endY, Fixed pointX, Fixed pointY)
{
    return IsPointOnRightSide({startX, startY}, {endX, endY}, {pointX, pointY});
}

} // namespace Dravik::Math::Geo
