#pragma once

#include "base/Vector2.h"

#include <string_view>

namespace Engine {

using namespace Base;

class Fields;
class Value;

enum class Axis : int32_t { Horizontal, Vertical };

inline constexpr Axis BothAxes[] = {Axis::Horizontal, Axis::Vertical};

inline float& Along(Vector2& vector, Axis axis)
{
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

inline float Along(const Vector2& vector, Axis axis)
{
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

// Canvas units kept free inside the edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    // Layouts run from the left and from the top.
    float Leading(Axis axis) const { return axis == Axis::Horizontal ? left : top; }
    float Total(Axis axis) const { return axis == Axis::Horizontal ? left + right : top + bottom; }
};

// One number, [horizontal, vertical] or [left, top, right, bottom].
void ReadField(const Value& value, Insets& insets);

// A point of a rectangle, from (0, 0) at its bottom left to (1, 1): a name such as "top-left", or [x, y].
Vector2 ReadPlace(const Value& value);
// An optional field that holds such a point.
void BindPlace(Fields& fields, std::string_view name, Vector2& place);

} // namespace Engine
