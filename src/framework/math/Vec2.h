/*
 * Gives fixed-point 2D vectors their arithmetic as small value operations. Lengths are built from
 * the dot product, and Normalize divides by that length.
 */
#pragma once

#include "framework/math/Fixed.h"

#include <algorithm>

namespace Dravik::Math {

// A point or a direction in fixed point, y up.
struct Vec2 {
    Fixed x;
    Fixed y;

    // Only declared here, because Vec2 is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const Vec2 Zero, Left, Right, Up, Down;

    constexpr Vec2() = default;
    constexpr Vec2(Fixed vx, Fixed vy) : x(vx), y(vy) {}
    constexpr Vec2(int vx, int vy) : x(vx), y(vy) {}
    Vec2(float vx, float vy) : x(vx), y(vy) {}

    // Positive when `v` lies counterclockwise of this vector: Right.Cross(Up) is 1 * 1 - 0 * 0 =
    // 1.
    constexpr Fixed Cross(Vec2 v) const { return x * v.y - y * v.x; }
    constexpr Fixed Length2() const { return *this * *this; }
    Fixed Length() const { return Fixed::Sqrt(Length2()); }
    constexpr Fixed MaxAbsXOrY() const { return std::max(Fixed::Abs(x), Fixed::Abs(y)); }
    // A quarter turn counterclockwise, so Right becomes Up.
    constexpr Vec2 PerpendicularL() const { return {-y, x}; }

    // Scales to unit length; a zero vector becomes Right.
    void Normalize()
    {
        // The test is on the computed length, so a vector whose squares vanish in fixed point
        // becomes Right too.
        const Fixed length = Length();
        *this = length == 0 ? Right : *this / length;
    }

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator*(Fixed scale) const { return {x * scale, y * scale}; }
    constexpr Vec2 operator/(Fixed scale) const { return {x / scale, y / scale}; }
    friend constexpr Vec2 operator*(Fixed scale, Vec2 v) { return v * scale; }
    // The dot product.
    constexpr Fixed operator*(Vec2 v) const { return x * v.x + y * v.y; }
};

inline constexpr Vec2 Vec2::Zero{0, 0}, Vec2::Left{-1, 0}, Vec2::Right{1, 0}, Vec2::Up{0, 1}, Vec2::Down{0, -1};

} // namespace Dravik::Math
