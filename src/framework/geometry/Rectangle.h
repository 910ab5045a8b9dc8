#pragma once

#include "framework/geometry/RectangleBound.h"

#include <array>

namespace Dravik::Geometry {

// A placed rectangle that may be turned. One with a zero direction contains and overlaps nothing.
class Rectangle final : public Shape {
public:
    // The directions need not have unit length.
    Rectangle& Init(Vector2 c, float w, float h, Vector2 dirw, Vector2 dirh);
    // Takes the size and the directions. SyncCenter must place it before it is tested.
    Rectangle& Init(const RectangleBound& bound);
    Rectangle& SyncCenter(const RectangleBound& bound, Vector2 c);

    // The boundary is inside.
    bool Contains(Vector2 p) const;
    bool HasDirections() const { return (DirW.x != 0 || DirW.y != 0) && (DirH.x != 0 || DirH.y != 0); }

    Vector2 Center;
    float W = 0;
    float H = 0;
    Vector2 DirW;
    Vector2 DirH;
    std::array<Vector2, 4> Vertexes{}; // In world coordinates, in the order of RectangleBound.
    float Diagonal = 0;
};

} // namespace Dravik::Geometry
