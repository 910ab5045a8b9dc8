/*
 * Works on bare points, segments and polygons. GetCircleMaxNum takes its candidates from
 * CirclesThrough, because a circle that covers two or more points can be shifted until two of them
 * lie on its rim. The polygon tests rest on the signs of cross products, which tell the side of a
 * line a point is on. Circle distances are computed in double, so that the small tolerances still
 * count.
 */
#include "battlefield/MapEx.h"

namespace Velmora {

// The queries that are plain geometry and need no room.

namespace {

// How far beyond its rim a circle still covers a point.
constexpr double RimTolerance = 1e-6;
// More than a centre's rounding to single precision can move it.
constexpr double CenterTolerance = 1e-3;

double SqrDistance(Vector2 a, Vector2 b)
{
    const double x = double{a.x} - b.x;
    const double y = double{a.y} - b.y;
    return x * x + y * y;
}

void LogBadCenter(const std::vector<Vector2>& points)
{
    Log::Info("--------------has error center---------------");
    for (const Vector2 point : points)
        Log::Info("log vector ({}, {})", point.x, point.y);
    Log::Info("----------------end log-----------------");
}

// Writes the centres of the circles of radius `r` through both points, and tells how many there are.
size_t CirclesThrough(Vector2 v1, Vector2 v2, float r, std::array<Vector2, 2>& centers)
{
    // Points further apart than the diameter share no circle, and points exactly a diameter apart
    // share one.
    const double half = MapEx::GetDistance(v1, v2) / 2;
    if (half > r)
        return 0;
    const Vector2 middle = (v1 + v2) / 2;
    if (half == r) {
        centers[0] = middle;
        return 1;
    }
    // Half the chord, the rise and the radius form a right triangle. For (0, 0), (6, 0) and a
    // radius of 5, half is 3 and the rise 4, so the centres are (3, 4) and (3, -4). The
    // perpendicular is as long as the chord, hence the division by 2 * half.
    const double rise = std::sqrt(double{r} * r - half * half);
    const Vector2 offset = (v2 - v1).Perpendicular() * static_cast<float>(rise / (2 * half));
    centers = {middle + offset, middle - offset};
    return 2;
}

} // namespace

std::pair<Vector2, int32_t> MapEx::GetCircleMaxNum(const std::vector<Vector2>& ps, float r)
{
    if (ps.empty())
        return {{}, 0};

    const double rim = r + RimTolerance;
    const double span = 2 * double{r} + CenterTolerance;
    const auto xOf = [&](size_t index) { return double{ps[index].x}; };
    // A NaN has no place in an order and would break the sort and the search, so such points are
    // left out.
    std::vector<size_t> byX;
    for (size_t i = 0; i < ps.size(); ++i)
        if (!std::isnan(ps[i].x))
            byX.push_back(i);
    std::ranges::sort(byX, {}, xOf);

    Vector2 best = ps.front();
    int32_t bestCount = 0;
    std::vector<size_t> near; // all that a circle through point i can cover
    std::array<Vector2, 2> centers;
    for (size_t i = 0; i < ps.size(); ++i) {
        near.clear();
        // Only a window of x is searched: with a radius of 2, a point at x = 10 looks from 5.999
        // to 14.001.
        const auto first = std::ranges::lower_bound(byX, ps[i].x - span, {}, xOf);
        for (auto j = first; j != byX.end() && xOf(*j) <= ps[i].x + span; ++j)
            if (SqrDistance(ps[i], ps[*j]) <= span * span)
                near.push_back(*j);
        // Back into the order of the points, which decides between circles that cover as many.
        std::ranges::sort(near);

        for (const size_t j : near) {
            // A pair with a smaller index was already tried from its other end. If `near` holds no
            // more points than the best circle covers, no circle through point i can win.
            if (j <= i || SizeOf(near) <= bestCount)
                continue;
            for (const Vector2 center : std::span(centers).first(CirclesThrough(ps[i], ps[j], r, centers))) {
                const auto covers = [&](size_t k) { return SqrDistance(center, ps[k]) <= rim * rim; };
                // A tie keeps the earlier circle. A NaN centre covers nothing, so it never becomes
                // the best.
                if (const auto count = static_cast<int32_t>(std::ranges::count_if(near, covers)); count > bestCount) {
                    best = center;
                    bestCount = count;
                }
            }
        }
    }
    if (std::isnan(best.x) || std::isnan(best.y))
        LogBadCenter(ps);
    // When no pair fits into a circle, `best` is still the first point, and a circle there counts
    // as covering one.
    return {best, std::max(bestCount, 1)};
}

std::vector<Vector2> MapEx::GetCirclePoint(Vector2 v1, Vector2 v2, float r)
{
    std::array<Vector2, 2> centers;
    const size_t count = CirclesThrough(v1, v2, r, centers);
    return {centers.begin(), centers.begin() + count};
}

double MapEx::GetDistance(Vector2 v1, Vector2 v2)
{
    return std::sqrt(SqrDistance(v1, v2));
}

bool MapEx::CheckRectContainPoint(float w, float h, Vector2 center, Vector2 point)
{
    return std::abs(point.x - center.x) <= w / 2 && std::abs(point.y - center.y) <= h / 2;
}

std::pair<bool, Vector2> MapEx::GetIntersection(Vector2 lineFirstStar, Vector2 lineFirstEnd, Vector2 lineSecondStar,
                                                Vector2 lineSecondEnd)
{
    const Vector2 first = lineFirstEnd - lineFirstStar;
    const Vector2 second = lineSecondEnd - lineSecondStar;
    const float turn = Cross(first, second);
    // Also 0 when either line is given by two equal points.
    if (turn == 0)
        return {false, {}};
    // The factor is how far along the first line the crossing lies, and it may fall outside 0 to
    // 1. For (0, 0)-(2, 0) and (1, -1)-(1, 1) it is 2 / 4, giving (1, 0).
    return {true, lineFirstStar + first * (Cross(lineSecondStar - lineFirstStar, second) / turn)};
}

bool MapEx::CheckDirCross(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4)
{
    // A positive product means that both ends of one segment lie strictly on the same side of the
    // other. An end that just touches gives 0 and passes on.
    if (Cross(p2 - p1, p3 - p1) * Cross(p2 - p1, p4 - p1) > 0 || Cross(p4 - p3, p1 - p3) * Cross(p4 - p3, p2 - p3) > 0)
        return false;
    // What is left crosses, or lies on one line, where the two must overlap.
    const auto overlap = [](float a, float b, float c, float d) {
        return std::min(a, b) <= std::max(c, d) && std::min(c, d) <= std::max(a, b);
    };
    return overlap(p1.x, p2.x, p3.x, p4.x) && overlap(p1.y, p2.y, p3.y, p4.y);
}

bool MapEx::CalRectangleCorss(const std::vector<Vector2>& p1s, const std::vector<Vector2>& p2s)
{
    for (size_t i = 0; i < std::min(p1s.size(), p2s.size()); ++i)
        if (CheckDirCross(p1s[i], p1s[(i + 1) % p1s.size()], p2s[i], p2s[(i + 1) % p2s.size()]))
            return true;
    // Needed when one polygon lies wholly inside the other and no edges cross.
    return std::ranges::any_of(p1s, [&](Vector2 p) { return CheckRectangleContainPoint(p2s, p); }) ||
           std::ranges::any_of(p2s, [&](Vector2 p) { return CheckRectangleContainPoint(p1s, p); });
}

bool MapEx::CheckRectangleContainPoint(const std::vector<Vector2>& vertexs, Vector2 point)
{
    // Inside, all cross products have the same sign, whichever way round the vertices run. A point
    // on an edge gives 0, which counts as not negative. Without the test for empty, no vertices
    // would count as containing everything.
    size_t negative = 0;
    for (size_t i = 0; i < vertexs.size(); ++i)
        negative += Cross(vertexs[(i + 1) % vertexs.size()] - vertexs[i], point - vertexs[i]) < 0;
    return !vertexs.empty() && (negative == 0 || negative == vertexs.size());
}

} // namespace Velmora
