#include "framework/geometry/Pos.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <functional>

namespace Dravik {

namespace {

// A zero or a NaN comes back as it is, so Normalize makes (-3, 0) into (-1, 0) and keeps a NaN.
float Sign(float value)
{
    return value > 0 ? 1 : value < 0 ? -1 : value;
}

} // namespace

std::size_t Pos::GetHashCode() const
{
    // The factor makes the order of the coordinates count. Since std::hash gives 0 and -0 the same
    // value, positions that compare equal also hash alike.
    return std::hash<float>()(x) * 31 + std::hash<float>()(y);
}

Pos Pos::Normalize()
{
    return *this = {Sign(x), Sign(y)};
}

std::string Pos::ToString() const
{
    return fmt::format("({0},{1}))", x, y);
}

float Pos::Distance(Pos p1, Pos p2)
{
    return std::abs(p1.x - p2.x) + std::abs(p1.y - p2.y);
}

int Pos::Distance(int x1, int y1, int x2, int y2)
{
    return std::abs(x1 - x2) + std::abs(y1 - y2);
}

int Pos::DistanceXOrY(int x1, int y1, int x2, int y2)
{
    return std::max(std::abs(x1 - x2), std::abs(y1 - y2));
}

} // namespace Dravik
