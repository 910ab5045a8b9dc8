#pragma once

#include "framework/geometry/Shape.h"
#include "framework/geometry/Utils.h"

#include <array>

namespace Dravik::Geometry {

// A slice of a disc with its apex at Pos. The tests take at most a half disc: Split a wider one first.
class Sector final : public Shape {
public:
    // `ha` is half the opening angle.
    Sector& Init(Vector2 pos, Vector2 dir, float r, float ha);

    // The left and the right half of such a sector.
    static std::array<Sector, 2> Split(Vector2 pos, Vector2 dir, float r, float ha);

    Vector2 Pos;
    Vector2 Dir; // As given; the tests read only the edges.
    float R = 0;
    float HalfAngle = 0;
    Vector2 Edge_L; // From the apex, R long.
    Vector2 Edge_R;
    Utils::Interval Project_L; // The triangle of the apex and the edges' ends, projected on each edge.
    Utils::Interval Project_R;
};

} // namespace Dravik::Geometry
