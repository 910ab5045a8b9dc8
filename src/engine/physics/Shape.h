#pragma once

#include "base/Vector2.h"

#include <optional>

namespace Engine {

using namespace Base;

// An upright box grown by a radius, in the world. A circle has no `half`, a box no `radius`, a point neither. The sum
// of two such shapes is one too, so every test is a point against a shape.
struct Shape {
    Vector2 center;
    Vector2 half;
    float radius = 0;

    Vector2 Extent() const { return {half.x + radius, half.y + radius}; }
};

struct Separation {
    float gap = 0;  // negative when the shapes overlap
    Vector2 normal; // the unit direction in which the first shape gets away soonest
};

Separation Separate(const Shape& a, const Shape& b);

// The share of `travel`, 0 to 1, after which `moving` first touches `still`; 0 when it does from the start.
std::optional<float> TimeOfImpact(const Shape& moving, Vector2 travel, const Shape& still);

} // namespace Engine
