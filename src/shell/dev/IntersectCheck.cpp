/*
 * Looks for an axis on which the shadows of a circle and a sector leave a gap; one gap is enough
 * for a miss. Every frame hands the drawn shapes to this test and colours the sprite by the
 * answer. Inside it, positions are taken relative to the sector's apex, so the apex projects to 0.
 */
#include "shell/dev/IntersectCheck.h"

#include "framework/geometry/Utils.h"

namespace Velmora {

bool IntersectCheck::CheckSectorDiskIntersect(Vector2 cop, float cradius, Vector2 sop, float sradius, float halfAngle,
                                              Vector2 sdir)
{
    const Vector2 toCircle = cop - sop;
    const float reach = cradius + sradius;
    // Squares are compared to spare a root: radii 2 and 3 reject a squared distance above 25,
    // while exactly 25 goes on to the axes.
    if (halfAngle > 90 || toCircle.SqrLength() > reach * reach)
        return false;

    const auto overlapsOn = [&](Vector2 inwardNormal) {
        const float centre = Utils::Project(toCircle, inwardNormal);
        return Utils::Intersect({centre - cradius, centre + cradius}, {0, sradius});
    };
    const Vector2 rightEdge = Utils::Rotate(sdir, -halfAngle).Normalized() * sradius;
    const Vector2 leftEdge = Utils::Rotate(sdir, halfAngle).Normalized() * sradius;
    if (!overlapsOn(Utils::Rotate(sdir, 90 - halfAngle)) || !overlapsOn(Utils::Rotate(sdir, halfAngle - 90)))
        return false;

    // The last axis runs through the circle's centre. A centre on the apex gives no axis, and is a hit.
    const float distance = toCircle.Length();
    if (distance == 0)
        return true;
    const std::array<Vector2, 3> corners{Vector2{}, rightEdge, leftEdge};
    Utils::Interval sector = Utils::Project(toCircle, corners);
    const float turn = SignedAngle(rightEdge, toCircle);
    // Corners alone miss the bulge of the arc. With a half angle of 60, a centre 30 degrees from
    // the right edge lies within the 120-degree opening, so the sector reaches its full radius;
    // -160 wraps to 200 and keeps the corner value.
    if ((turn < 0 ? turn + 360 : turn) < 2 * halfAngle)
        sector.max = sradius;
    return Utils::Intersect(sector, {distance - cradius, distance + cradius});
}

void IntersectCheck::Bind(Fields& fields)
{
    Behaviour::Bind(fields);
    fields.Required("SD", SD);
    fields.Required("CD", CD);
    fields.Required("SR", SR);
}

void IntersectCheck::OnFrame()
{
    const auto meets = [this](float halfAngle, float turn) {
        return CheckSectorDiskIntersect(CD->Owner().Position(), CD->Radius, SD->Owner().Position(), SD->Radius,
                                        halfAngle, Utils::Rotate(SD->Dir, turn));
    };
    // A wide sector is tested as two convex halves.
    const float half = SD->HalfAngel;
    // A half angle of 120 becomes two sectors of 60, turned by 60 and -60, which share the axis as
    // an edge.
    const bool hit = half <= 90 ? meets(half, 0) : meets(half / 2, half / 2) || meets(half / 2, -half / 2);
    SR->color = hit ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
}

} // namespace Velmora
