#pragma once

#include "framework/geometry/Circle.h"
#include "framework/geometry/Rectangle.h"
#include "framework/geometry/Sector.h"

// Overlap tests by separating axes, after a cheap rejection by distance. Touching counts as overlap.
namespace Dravik::Geometry::GeometryExtension {

// Tests only the axis through both centres, so it is generous near corners.
bool CircleIntersectRectangle(const Circle& circle, const Rectangle& rect);

bool RectangleIntersectRectangle(const Rectangle& rect0, const Rectangle& rect1);
bool RectangleIntersectRectangle_AxisParallel(const Rectangle& rect0, const Rectangle& rect1);

// Projects on the edges rather than on their normals, so a narrow sector also hits well outside its opening.
// Melee is tuned to that.
bool SectorIntersectRectangle(const Sector& sector, const Rectangle& rect);

} // namespace Dravik::Geometry::GeometryExtension
