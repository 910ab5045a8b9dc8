#pragma once

#include "base/Vector2.h"

#include <algorithm>

namespace Base {

// An axis-parallel rectangle: its lower left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static constexpr Rect FromCenter(Vector2 center, Vector2 size)
    {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }

    // The lower and left edges are inside, the upper and right ones outside.
    constexpr bool Contains(Vector2 point) const
    {
        return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
    }
    // Touching is not overlapping.
    constexpr bool Overlaps(const Rect& other) const
    {
        return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
    }

    // Grown by `margin` on every side; a negative one shrinks it.
    constexpr Rect Expanded(float margin) const
    {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    // The common part; it has no width or no height when there is none.
    constexpr Rect Intersection(const Rect& other) const
    {
        const Vector2 min{std::max(x, other.x), std::max(y, other.y)};
        const Vector2 max{std::min(XMax(), other.XMax()), std::min(YMax(), other.YMax())};
        return FromMinMax(min, {std::max(min.x, max.x), std::max(min.y, max.y)});
    }
    constexpr Vector2 ClosestPoint(Vector2 point) const
    {
        return {Clamp(point.x, x, XMax()), Clamp(point.y, y, YMax())};
    }

    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Base
