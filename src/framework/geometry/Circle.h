/*
 * A disc is a centre and a radius, and Init overwrites both, so a reused circle keeps nothing old.
 */
#pragma once

#include "framework/geometry/Shape.h"

namespace Dravik::Geometry {

// A disc.
class Circle final : public Shape {
public:
    Circle& Init(Vector2 c, float r)
    {
        Center = c;
        R = r;
        return *this;
    }

    Vector2 Center;
    float R = 0;
};

} // namespace Dravik::Geometry
