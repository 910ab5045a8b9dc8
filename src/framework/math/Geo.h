#pragma once

#include "framework/math/Vec2.h"

#include <span>

// Segment and polygon tests in fixed point.
namespace Dravik::Math::Geo {

// Whether p-p2 meets q-q2, and where; (0, 0) when not. Touching counts, but parallel segments never meet.
bool LineSegementsIntersect(Vec2 p, Vec2 p2, Vec2 q, Vec2 q2, Vec2& intersection);
bool LineSegementsIntersect(Fixed px, Fixed py, Fixed p2x, Fixed p2y, Fixed qx, Fixed qy, Fixed q2x, Fixed q2y,
                            Vec2& interPt);

// By the even-odd rule.
bool IsPointInPolygon(std::span<const Vec2> polygon, Vec2 point);

// Whether the point lies beside the segment, not beyond its ends, and to its right.
bool IsPointOnRightSide(Vec2 lineStart, Vec2 lineEnd, Vec2 pt);
bool IsPointOnRightSide(Fixed startX, Fixed startY, Fixed endX, Fixed endY, Fixed pointX, Fixed pointY);

} // namespace Dravik::Math::Geo
