#pragma once

#include "framework/math/Vec2.h"
#include "framework/util/MU.h"

// The fixed-point members of MU. Angles are in degrees.
namespace Dravik::MU {

Math::Fixed v2Degree(Math::Fixed y, Math::Fixed x);

// A rectangle of whole cells: its last column is left + width - 1.
bool InRect(Math::Fixed x, Math::Fixed y, Math::Fixed left, Math::Fixed top, Math::Fixed width, Math::Fixed height);
// Edges included. Without `min`, the rectangle starts at zero.
bool InRect(Math::Vec2 v, Math::Vec2 min, Math::Vec2 max);
bool InRect(Math::Vec2 v, Math::Vec2 max);

Math::Fixed ManhattanDist(Math::Vec2 v1, Math::Vec2 v2);
int ManhattanDist(int v1x, int v1y, int v2x, int v2y);

// Whether a circle is within reach of a fan and its centre within the fan's opening. A circle that only touches the
// fan's side does not count.
bool IsFunOverlappedCircle(Math::Vec2 circleCenter, Math::Fixed circleR, Math::Vec2 fanCenter, Math::Fixed fanR,
                           Math::Fixed fanDir, Math::Fixed fanAngle);

} // namespace Dravik::MU
