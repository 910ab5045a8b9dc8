/*
 * Turns quadratic and cubic Bezier curves into point lists, with one sampling loop that is handed
 * the formula as a lambda.
 */
#include "battlefield/BezierUtils.h"

namespace Velmora::BezierUtils {

namespace {

template <class Curve>
std::vector<Vector2> Sample(int segmentNum, Curve curve)
{
    // Zero segments would divide by zero below. With 4 segments, t runs through 0, 0.25, 0.5, 0.75
    // and 1, both ends included.
    if (segmentNum < 1)
        Fail("a curve cannot have {} segments", segmentNum);
    std::vector<Vector2> points;
    for (int i = 0; i <= segmentNum; ++i)
        points.push_back(curve(static_cast<float>(i) / static_cast<float>(segmentNum)));
    return points;
}

} // namespace

std::vector<Vector2> GetBezierPoints(int segmentNum, Vector2 start, Vector2 control, Vector2 end)
{
    return Sample(segmentNum, [&](float t) { return CalculateCubicBezierPoint_n2(t, start, control, end); });
}

std::vector<Vector2> GetBezierPoints(int segmentNum, Vector2 start, Vector2 control0, Vector2 control1, Vector2 end)
{
    return Sample(segmentNum, [&](float t) { return CalculateCubicBezierPoint_n3(t, start, control0, control1, end); });
}

// The weights sum to 1: at t = 0.5 they are 0.25, 0.5 and 0.25.
Vector2 CalculateCubicBezierPoint_n2(float t, Vector2 p0, Vector2 p1, Vector2 p2)
{
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

// At t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125.
Vector2 CalculateCubicBezierPoint_n3(float t, Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3)
{
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

} // namespace Velmora::BezierUtils
