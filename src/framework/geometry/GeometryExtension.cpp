/*
 * Decides whether two placed shapes overlap by looking for an axis on which their projections lie
 * apart. For a circle or a sector, the rectangle's corners are first moved so that the circle's
 * centre or the sector's apex is the origin, and both intervals are measured from there. A
 * rectangle with a zero direction overlaps nothing on any path: either HasDirections refuses it,
 * or its zero axis yields empty intervals.
 */
#include "framework/geometry/GeometryExtension.h"

namespace Dravik::Geometry::GeometryExtension {

namespace {

std::array<Vector2, 4> CornersFrom(Vector2 origin, const Rectangle& rect)
{
    std::array<Vector2, 4> corners = rect.Vertexes;
    for (Vector2& corner : corners)
        corner -= origin;
    return corners;
}

// DirH alone decides, so DirW is taken to be perpendicular to it. A zero DirH passes as well,
// which is why the axis-parallel test asks HasDirections itself.
bool IsAxisParallel(const Rectangle& rect)
{
    return rect.DirH.x == 0 || rect.DirH.y == 0;
}

// One coordinate of an axis-parallel rectangle, from two opposite corners.
Utils::Interval Extent(const Rectangle& rect, float Vector2::*coordinate)
{
    // Vertexes 0 and 2 are diagonal opposites, but which of them is the smaller depends on the
    // directions.
    const float a = rect.Vertexes[0].*coordinate;
    const float b = rect.Vertexes[2].*coordinate;
    return {std::min(a, b), std::max(a, b)};
}

// What the sector covers along `axis`, measured from its apex.
Utils::Interval Reach(const Sector& sector, Vector2 axis)
{
    Utils::Interval reach = Utils::Project(axis, std::array{Vector2::Zero, sector.Edge_L, sector.Edge_R});
    // The triangle misses the bulge of the arc, which reaches R only where the axis runs inside
    // the opening. With a HalfAngle of 30, a turn of 40 from the right edge is inside 60, while
    // -10 becomes 350 and is not.
    const float turn = SignedAngle(sector.Edge_R, axis);
    if ((turn < 0 ? turn + 360 : turn) < 2 * sector.HalfAngle)
        reach.max = sector.R;
    return reach;
}

} // namespace

bool CircleIntersectRectangle(const Circle& circle, const Rectangle& rect)
{
    const Vector2 axis = rect.Center - circle.Center;
    // Diagonal runs from corner to corner, so this rejects only clear misses: a 3 by 4 rectangle
    // counts as 5, though its corners are 2.5 from its centre.
    const float reach = circle.R + rect.Diagonal;
    if (axis.SqrLength() > reach * reach || !rect.HasDirections())
        return false;
    // Concentric shapes have no axis between them.
    if (axis.SqrLength() == 0)
        return true;
    // The rectangle's centre lies on the positive side of this axis, so the half of the circle
    // behind its own centre cannot matter.
    return Utils::Intersect({0, circle.R}, Utils::Project(axis, CornersFrom(circle.Center, rect)));
}

bool RectangleIntersectRectangle(const Rectangle& rect0, const Rectangle& rect1)
{
    if (IsAxisParallel(rect0) && IsAxisParallel(rect1))
        return RectangleIntersectRectangle_AxisParallel(rect0, rect1);
    const float reach = rect0.Diagonal + rect1.Diagonal;
    if ((rect0.Center - rect1.Center).SqrLength() > reach * reach)
        return false;
    // A single axis with a gap settles it; overlap needs all four to agree.
    for (const Vector2 axis : {rect0.DirH, rect0.DirW, rect1.DirW, rect1.DirH}) {
        if (!Utils::CheckRectanglesToAxis(axis, rect0.Vertexes, rect1.Vertexes))
            return false;
    }
    return true;
}

bool RectangleIntersectRectangle_AxisParallel(const Rectangle& rect0, const Rectangle& rect1)
{
    return Utils::Intersect(Extent(rect0, &Vector2::x), Extent(rect1, &Vector2::x)) &&
           Utils::Intersect(Extent(rect0, &Vector2::y), Extent(rect1, &Vector2::y)) && rect0.HasDirections() &&
           rect1.HasDirections();
}

bool SectorIntersectRectangle(const Sector& sector, const Rectangle& rect)
{
    const Vector2 axis = rect.Center - sector.Pos;
    if (axis.Length() > sector.R + Distance(rect.Vertexes[0], rect.Center) || !rect.HasDirections())
        return false;
    const auto corners = CornersFrom(sector.Pos, rect);
    // Project_L and Project_R are measured from the apex, so the corners must be too.
    if (!Utils::Intersect(Utils::Project(sector.Edge_L, corners), sector.Project_L) ||
        !Utils::Intersect(Utils::Project(sector.Edge_R, corners), sector.Project_R))
        return false;
    // A target right on the apex has no axis to test, and is hit.
    return axis.SqrLength() == 0 || Utils::Intersect(Reach(sector, axis), Utils::Project(axis, corners));
}

} // namespace Dravik::Geometry::GeometryExtension
