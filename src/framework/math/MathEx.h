#pragma once

#include "framework/math/Vec2.h"

#include <optional>
#include <vector>

namespace Dravik {
class IReadableBuffer;
class IWriteableBuffer;
} // namespace Dravik

// Angles, clamps and stored forms in fixed point. An "arc" is in radians and a "dir" in degrees, both from +x
// towards +y.
namespace Dravik::Math::MathEx {

inline constexpr Fixed Pi = Fixed::Pi;
inline constexpr Fixed HalfPi = Pi / 2;
inline constexpr Fixed Pi2 = Pi * 2;
inline constexpr Fixed Left = Pi;
inline constexpr Fixed Right = 0;
inline constexpr Fixed Up = HalfPi;
inline constexpr Fixed Down = HalfPi + Pi;
inline constexpr Fixed Rad2Deg = 180 / Pi;
inline constexpr Fixed Deg2Rad = Pi / 180;

constexpr Fixed Abs(Fixed v)
{
    return Fixed::Abs(v);
}
constexpr Fixed Max(Fixed a, Fixed b)
{
    return a >= b ? a : b;
}
constexpr Fixed Min(Fixed a, Fixed b)
{
    return a <= b ? a : b;
}
inline Fixed Sqrt(Fixed v)
{
    return Fixed::Sqrt(v);
}
inline Fixed Sin(Fixed arc)
{
    return Fixed::Sin(arc);
}
inline Fixed Cos(Fixed arc)
{
    return Fixed::Cos(arc);
}
inline Fixed Tan(Fixed arc)
{
    return Fixed::Tan(arc);
}
inline Fixed Atan(Fixed y, Fixed x)
{
    return Fixed::Atan2(y, x);
}

Fixed Arc(Vec2 v);
// Whole degrees, rounded down.
int Dir(Vec2 v);
Fixed Dir2Arc(Fixed dir);
Fixed Arc2Dir(Fixed arc);

// The same angle in [-Pi, Pi) and in [-180, 180).
Fixed RangeInPi(Fixed arc);
Fixed RangeIn180(Fixed dir);

// The signed turn, the shorter way round, from one heading towards another, limited to `maxAbs`.
Fixed CalcArc4Turn2(Fixed nowArc, Fixed turn2Arc, Fixed maxAbs);
Fixed CalcArcTurn2(Vec2 nowDirVec, Vec2 turn2DirVec, Fixed maxAbs);
Fixed CalcDir4Turn2(Fixed nowDir, Fixed turn2Dir, Fixed maxAbs);

float Clamp(float v, float min, float max);
Fixed Clamp(Fixed v, Fixed min, Fixed max);
Vec2 Clamp(Vec2 v, Vec2 min, Vec2 max);
Vec2 Clamp(Vec2 v, Vec2 max);

// A number is stored as its raw int64, and an array behind an int32 count, which is negative for none.
void Write(IWriteableBuffer& buff, Fixed v);
void Write(IWriteableBuffer& buff, Vec2 v);
void Write(IWriteableBuffer& buff, const std::optional<std::vector<Vec2>>& v);
Fixed ReadFixed(IReadableBuffer& data);
Vec2 ReadVec2(IReadableBuffer& data);
std::optional<std::vector<Vec2>> ReadVec2Arr(IReadableBuffer& data);

} // namespace Dravik::Math::MathEx
