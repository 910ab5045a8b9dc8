/*
 * Finds out how two segments meet and where. Intersection first rejects pairs with checkCross,
 * which needs overlapping extents and a straddle test in both directions, and only then solves the
 * two line equations from the stored coefficients.
 */
#include "ui/hud/Line2D.h"

namespace Velmora {

namespace {

float CrossProduct(Vector2 u, Vector2 v)
{
    return u.x * v.y - u.y * v.x;
}

bool AreApart(float a1, float a2, float b1, float b2)
{
    // The comparisons are strict, so ranges that share just an end, such as 0..2 and 2..5, are not
    // apart.
    return std::max(a1, a2) < std::min(b1, b2) || std::max(b1, b2) < std::min(a1, a2);
}

// Whether the ends of `segment` lie on different sides of the line, or on it.
bool Straddles(const Line2D& segment, const Line2D& line)
{
    const Vector2 along = line.point2 - line.point1;
    // Swapping the operands in the second product flips its sign, so ends on opposite sides
    // multiply to a positive value.
    return CrossProduct(segment.point1 - line.point1, along) * CrossProduct(along, segment.point2 - line.point1) >= 0;
}

} // namespace

Line2D::Line2D(Vector2 first, Vector2 second) : point1(first), point2(second)
{
    calcCoefficient();
}

void Line2D::calcCoefficient()
{
    // From (1, 0) to (3, 4) this gives A = 4, B = -2, C = -4, and the midpoint (2, 2) yields 8 - 4
    // - 4 = 0.
    A = point2.y - point1.y;
    B = point1.x - point2.x;
    C = point1.y * point2.x - point1.x * point2.y;
}

int Line2D::Intersection(Vector2 p1, Vector2 p2, Vector2& intersectantPoint) const
{
    intersectantPoint = {};
    const Line2D other(p1, p2);
    if (!checkCross(*this, other))
        return NOT_CROSS;
    const float d = other.A * B - other.B * A;
    if (isDoubleEqualZero(d))
        return isDoubleEqualZero(other.C * (A + B) - (other.A + other.B) * C) ? COLINE : PARALLEL;
    intersectantPoint = {(other.B * C - other.C * B) / d, (other.C * A - other.A * C) / d};
    return CROSS;
}

bool Line2D::checkCross(const Line2D& first, const Line2D& second)
{
    return !AreApart(first.point1.x, first.point2.x, second.point1.x, second.point2.x) &&
           !AreApart(first.point1.y, first.point2.y, second.point1.y, second.point2.y) && Straddles(first, second) &&
           Straddles(second, first);
}

bool Line2D::isDoubleEqualZero(float x)
{
    return std::abs(static_cast<double>(x)) <= EPS;
}

} // namespace Velmora
