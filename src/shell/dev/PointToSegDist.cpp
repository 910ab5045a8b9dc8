/*
 * Measures from a point to the nearest spot on a segment, and each frame redraws the segment and
 * its distance text.
 */
#include "shell/dev/PointToSegDist.h"

namespace Velmora {

double PointToSegDist::Dist(double x, double y, double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double along = (x - x1) * dx + (y - y1) * dy;
    const double lengthSquared = dx * dx + dy * dy;
    // Clamping keeps the nearest spot between the ends: from (6, 3) to the segment (0, 0)-(4, 0),
    // 24 / 16 becomes 1. Equal ends give along 0, which avoids dividing by zero.
    const double share = along <= 0 ? 0 : std::min(along / lengthSquared, 1.0);
    return std::hypot(x - (x1 + share * dx), y - (y1 + share * dy));
}

void PointToSegDist::Bind(Fields& fields)
{
    Behaviour::Bind(fields);
    fields.Required("LineRenderer", LineRenderer);
    fields.Required("Point", Point);
    fields.Required("PointA", PointA);
    fields.Required("PointB", PointB);
    fields.Required("Text", Text);
}

void PointToSegDist::OnFrame()
{
    const Vector2 p = Point->Position();
    const Vector2 a = PointA->Position();
    const Vector2 b = PointB->Position();
    LineRenderer->positions = {a, b};
    Text->SetText(fmt::format("{}", Dist(p.x, p.y, a.x, a.y, b.x, b.y)));
}

} // namespace Velmora
