/*
 * Redraws a circle, a sector and a rectangle from scene objects and fields in every frame, so
 * edits show at once. Each drawer replaces its line renderers' points and keeps none from the
 * frame before.
 */
#include "shell/dev/GeometryDrawers.h"

#include "framework/geometry/Utils.h"

namespace Velmora {

void CircleDrawer::Bind(Fields& fields)
{
    Behaviour::Bind(fields);
    fields.Required("Radius", Radius);
    fields.Optional("Count", Count);
    fields.Required("LineRenderer", LineRenderer);
}

void CircleDrawer::OnFrame()
{
    // A count of zero would divide by zero; it draws a single point instead. A count of 20 gives
    // steps of 18 degrees and 21 points, the last of which closes the ring.
    const int step = Count == 0 ? 0 : 360 / Count;
    LineRenderer->positions.clear();
    for (int i = 0; i <= Count; ++i)
        LineRenderer->positions.push_back(Owner().Position() +
                                          Utils::Rotate({Radius, 0}, static_cast<float>(i * step)));
}

void SectorDrawer::Bind(Fields& fields)
{
    Behaviour::Bind(fields);
    fields.Required("Point", Point);
    fields.Required("Radius", Radius);
    fields.Optional("Rotate", Rotate);
    fields.Required("HalfAngel", HalfAngel);
    fields.Optional("Count", Count);
    fields.Required("LineA", LineA);
    fields.Required("LineB", LineB);
    fields.Required("LineC", LineC);
}

void SectorDrawer::OnFrame()
{
    const Vector2 apex = Point->Position();
    Dir = Vector2::FromAngle(Rotate);
    PA = Utils::Rotate(Dir * Radius, -HalfAngel);
    PB = Utils::Rotate(Dir * Radius, HalfAngel);
    LineA->positions = {apex, apex + PA};
    LineB->positions = {apex, apex + PB};

    // Count is the number of points between the two edges. With a half angle of 30 and a count of
    // 5, the step is 60 / 6 = 10, and seven points run from PA to PB.
    const float step = 2 * HalfAngel / static_cast<float>(Count + 1);
    LineC->positions.clear();
    for (int i = 0; i < Count + 2; ++i)
        LineC->positions.push_back(apex + Utils::Rotate(PA, step * static_cast<float>(i)));
}

void RectangleDrawer::Bind(Fields& fields)
{
    Behaviour::Bind(fields);
    fields.Required("A", A);
    fields.Required("B", B);
    fields.Required("C", C);
    fields.Required("D", D);
    fields.Required("LineAB", LineAB);
    fields.Required("LineBC", LineBC);
    fields.Required("LineCD", LineCD);
    fields.Required("LineDA", LineDA);
}

void RectangleDrawer::OnFrame()
{
    const Vector2 a = A->Position();
    const Vector2 c = C->Position();
    // A and C are the corners to move. B and D are derived from them and put back in every frame,
    // which keeps the sides parallel to the axes.
    const Vector2 b{c.x, a.y};
    const Vector2 d{a.x, c.y};
    B->SetPosition(b);
    D->SetPosition(d);
    LineAB->positions = {a, b};
    LineBC->positions = {b, c};
    LineCD->positions = {c, d};
    LineDA->positions = {d, a};
}

} // namespace Velmora
