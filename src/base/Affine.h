#pragma once

#include "base/Vector2.h"

namespace Base {

// A map from one plane to another: where the two axes and the origin go.
struct Affine {
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};
    Vector2 origin;

    constexpr Vector2 Vector(Vector2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vector2 Point(Vector2 point) const { return Vector(point) + origin; }

    // First `inner`, then this.
    constexpr Affine operator*(const Affine& inner) const
    {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }

    // A flattened plane has no inverse: then every point goes to zero.
    constexpr Affine Inverse() const
    {
        const float determinant = Cross(xAxis, yAxis);
        if (determinant == 0)
            return {{}, {}, {}};
        Affine inverse{Vector2{yAxis.y, -xAxis.y} / determinant, Vector2{-yAxis.x, xAxis.x} / determinant, {}};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }
};

} // namespace Base
