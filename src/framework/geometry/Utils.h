#pragma once

#include "base/Rect.h"
#include "base/Vector2.h"
#include "framework/collections/EnumArray.h"
#include "framework/geometry/Dir.h"
#include "framework/geometry/Pos.h"

#include <functional>
#include <limits>
#include <span>
#include <string>

namespace Dravik {
using namespace Base;
}

// Helpers for the playing plane. Angles are in degrees and turn counter-clockwise.
namespace Dravik::Utils {

// A closed stretch of an axis. The default one is empty and overlaps nothing.
struct Interval {
    float min = std::numeric_limits<float>::max();
    float max = -std::numeric_limits<float>::max();
};

constexpr Vector2 ToV2(Pos pos)
{
    return {pos.x, pos.y};
}
constexpr Pos ToPos(Vector2 v)
{
    return {v.x, v.y};
}
// The step of a direction: (1, 1) for UpRight, and zero for a value that is no direction.
Vector2 ToV2(Dir dir);

// The scene has no depth, so its positions are these same vectors.
constexpr Vector2 ToV3(Pos pos)
{
    return ToV2(pos);
}
inline Vector2 ToV3(Dir dir)
{
    return ToV2(dir);
}

// By signs alone: only an exact zero in x or y gives one of the four straight directions. The zero vector gives Right.
Dir ToDir(Vector2 v);

// One step, and 0.3 of a step, from `pos`.
Pos NextPos(Pos pos, Dir dir);
Vector2 GetSidePosition(Pos pos, Dir dir);

Vector2 Clamp(Vector2 v, const Rect& rect);
// The perpendicular of the same length.
Vector2 Normal(Vector2 v, bool left);
Vector2 Rotate(Vector2 v, float degree);

// The separating-axis method. An axis need not have unit length; on a zero axis a point projects to NaN and a set
// of points to the empty interval.
float Project(Vector2 p, Vector2 axis);
Interval Project(Vector2 axis, std::span<const Vector2> ps);
Interval Project(Vector2 axis, std::span<const Vector2> ps, const std::function<Vector2(Vector2)>& trans);
// Touching counts.
bool Intersect(Interval s1, Interval s2);
bool CheckRectanglesToAxis(Vector2 axis, std::span<const Vector2> ps0, std::span<const Vector2> ps1);

// In Latin capitals; empty for 0 or less.
std::string ToRoman(int num);
// One character for 1 to 10, ToRoman above that and decimal digits below.
std::string ToRomanSingle(int num);

} // namespace Dravik::Utils
