#pragma once

#include <cstddef>
#include <string>

namespace Dravik {

// A position or a step on the playing plane, in world units: x grows to the right and y upwards. Equality is exact.
struct Pos {
    float x = 0;
    float y = 0;

    constexpr Pos() = default;
    constexpr Pos(float _x, float _y) : x(_x), y(_y) {}

    // The diagonal steps are not of unit length.
    static const Pos zero, up, down, left, right, up_left, up_right, down_left, down_right;

    constexpr bool operator==(const Pos&) const = default;
    constexpr bool SameXY(Pos other) const { return *this == other; }
    std::size_t GetHashCode() const;

    // Replaces each coordinate by its sign.
    Pos Normalize();
    std::string ToString() const;

    // Manhattan distances.
    static float Distance(Pos p1, Pos p2);
    static int Distance(int x1, int y1, int x2, int y2);
    // The larger of the distances along the two axes.
    static int DistanceXOrY(int x1, int y1, int x2, int y2);

    friend constexpr Pos operator+(Pos p1, Pos p2) { return {p1.x + p2.x, p1.y + p2.y}; }
    friend constexpr Pos operator-(Pos p1, Pos p2) { return {p1.x - p2.x, p1.y - p2.y}; }
    friend constexpr Pos operator*(Pos p1, Pos p2) { return {p1.x * p2.x, p1.y * p2.y}; }
    friend constexpr Pos operator*(Pos p, int scale)
    {
        return {p.x * static_cast<float>(scale), p.y * static_cast<float>(scale)};
    }
    friend Pos operator*(Pos, float) = delete; // It would truncate the factor.
};

inline constexpr Pos Pos::zero{0, 0};
inline constexpr Pos Pos::up{0, 1};
inline constexpr Pos Pos::down{0, -1};
inline constexpr Pos Pos::left{-1, 0};
inline constexpr Pos Pos::right{1, 0};
inline constexpr Pos Pos::up_left{-1, 1};
inline constexpr Pos Pos::up_right{1, 1};
inline constexpr Pos Pos::down_left{-1, -1};
inline constexpr Pos Pos::down_right{1, -1};

} // namespace Dravik
