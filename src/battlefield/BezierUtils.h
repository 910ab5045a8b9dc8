#pragma once

#include "shell/Prelude.h"

// Bezier curves as polylines.
namespace Velmora::BezierUtils {

// `segmentNum` + 1 points at even steps of t, from `start` to `end`.
std::vector<Vector2> GetBezierPoints(int segmentNum, Vector2 start, Vector2 control, Vector2 end);
std::vector<Vector2> GetBezierPoints(int segmentNum, Vector2 start, Vector2 control0, Vector2 control1, Vector2 end);

// The point at `t` of a quadratic curve, and of a cubic one.
Vector2 CalculateCubicBezierPoint_n2(float t, Vector2 p0, Vector2 p1, Vector2 p2);
Vector2 CalculateCubicBezierPoint_n3(float t, Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3);

} // namespace Velmora::BezierUtils
