#pragma once

#include "framework/geometry/Shape.h"

#include <array>

namespace Dravik::Geometry {

// A rectangle around its own centre: the unchanging part of a Rectangle that follows an actor.
class RectangleBound final : public Shape {
public:
    // The directions are taken as they are, and should be unit vectors.
    RectangleBound& Init(float w, float h, Vector2 dirw, Vector2 dirh);

    // A bound with both sides scaled, or lengthened, by `v`.
    RectangleBound operator*(float v) const;
    RectangleBound operator+(float v) const;

    float W = 0; // Along DirW.
    float H = 0; // Along DirH.
    Vector2 DirW;
    Vector2 DirH;
    std::array<Vector2, 4> Vertexes{}; // Relative to the centre: (+W, +H), (+W, -H), (-W, -H), (-W, +H), halved.
    float Diagonal = 0;
};

} // namespace Dravik::Geometry
