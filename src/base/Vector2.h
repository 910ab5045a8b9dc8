#pragma once

#include "base/Math.h"

#include <cstddef>
#include <functional>

namespace Base {

// A point or a direction in the plane, y up. Angles are in degrees, anticlockwise from +x.
struct Vector2 {
    float x = 0;
    float y = 0;

    static const Vector2 Zero, One, Right, Left, Up, Down;

    static Vector2 FromAngle(float degrees) { return {std::cos(degrees * DegToRad), std::sin(degrees * DegToRad)}; }

    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    // In -180..180.
    float Angle() const { return std::atan2(y, x) * RadToDeg; }

    // The unit vector, or zero for a vector too short to have a direction.
    Vector2 Normalized() const
    {
        const float length = Length();
        return length > 1e-5f ? Vector2{x / length, y / length} : Vector2{};
    }

    // A quarter turn anticlockwise.
    constexpr Vector2 Perpendicular() const { return {-y, x}; }

    Vector2 Rotated(float degrees) const
    {
        const Vector2 turn = FromAngle(degrees);
        return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
    }

    constexpr bool operator==(const Vector2&) const = default;
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    // Axis by axis.
    constexpr Vector2 operator*(Vector2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vector2 operator/(Vector2 other) const { return {x / other.x, y / other.y}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }
    friend constexpr Vector2 operator*(float factor, Vector2 vector) { return vector * factor; }
};

inline constexpr Vector2 Vector2::Zero{0, 0}, Vector2::One{1, 1}, Vector2::Right{1, 0}, Vector2::Left{-1, 0},
    Vector2::Up{0, 1}, Vector2::Down{0, -1};

constexpr float Dot(Vector2 a, Vector2 b)
{
    return a.x * b.x + a.y * b.y;
}

// Positive when `b` lies anticlockwise of `a`.
constexpr float Cross(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}

inline float Distance(Vector2 a, Vector2 b)
{
    return (a - b).Length();
}

// `t` is clamped to 0..1.
constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

// Steps at most `distance` and never overshoots.
inline Vector2 MoveTowards(Vector2 from, Vector2 to, float distance)
{
    const float length = Distance(from, to);
    return length <= distance || length == 0 ? to : from + (to - from) / length * distance;
}

// The unsigned angle in 0..180 degrees; 0 when either vector is zero.
inline float AngleBetween(Vector2 a, Vector2 b)
{
    const float lengths = std::sqrt(a.SqrLength() * b.SqrLength());
    return lengths < 1e-15f ? 0 : std::acos(Clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * RadToDeg;
}

// The turn from one to the other in -180..180 degrees.
inline float SignedAngle(Vector2 from, Vector2 to)
{
    return Cross(from, to) < 0 ? -AngleBetween(from, to) : AngleBetween(from, to);
}

// A cell of a grid, or a size in pixels.
struct Vector2Int {
    int32_t x = 0;
    int32_t y = 0;

    constexpr Vector2 ToFloat() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    constexpr bool operator==(const Vector2Int&) const = default;
    constexpr Vector2Int operator+(Vector2Int other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2Int operator-(Vector2Int other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2Int operator*(int32_t factor) const { return {x * factor, y * factor}; }
};

} // namespace Base

template <>
struct std::hash<Base::Vector2Int> {
    size_t operator()(Base::Vector2Int cell) const
    {
        return size_t{static_cast<uint32_t>(cell.x)} * 1000003 + static_cast<uint32_t>(cell.y);
    }
};
