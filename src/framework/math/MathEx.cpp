/*
 * Does angle, clamp and storage arithmetic in fixed point. The turn functions all end in
 * CalcArc4Turn2, which works in radians, so vectors and degrees are converted on the way in.
 * Storage uses the raw value of each number, and the readers take fields in the order in which the
 * writers put them.
 */
#include "framework/math/MathEx.h"

#include "framework/math/FixedMU.h"
#include "framework/records/IReadableBuffer.h"
#include "framework/records/IWriteableBuffer.h"

namespace Dravik::Math::MathEx {

namespace {

// `angle` brought into [-half, half) by whole turns.
Fixed Wrapped(Fixed angle, Fixed half)
{
    const Fixed turn = half * 2;
    // The remainder keeps the sign of the angle and is smaller than a whole turn, so one
    // correction is enough. With half = 180, 270 becomes -90, -200 becomes 160, and 180 itself
    // becomes -180.
    const Fixed rest = Fixed::FromRaw(angle.Raw() % turn.Raw());
    return rest >= half ? rest - turn : rest < -half ? rest + turn : rest;
}

} // namespace

Fixed Arc(Vec2 v)
{
    return Atan(v.y, v.x);
}

int Dir(Vec2 v)
{
    return Arc2Dir(Arc(v)).Floor();
}

Fixed Dir2Arc(Fixed dir)
{
    return dir * Pi / 180;
}

Fixed Arc2Dir(Fixed arc)
{
    return arc * 180 / Pi;
}

Fixed RangeInPi(Fixed arc)
{
    return Wrapped(arc, Pi);
}

Fixed RangeIn180(Fixed dir)
{
    return Wrapped(dir, 180);
}

Fixed CalcArc4Turn2(Fixed nowArc, Fixed turn2Arc, Fixed maxAbs)
{
    // Wrapping picks the shorter way: in degrees, from 350 to 10 is -340, which wraps to 20.
    // Exactly half a turn comes out negative.
    const Fixed turn = RangeInPi(turn2Arc - nowArc);
    if (Abs(maxAbs) >= Abs(turn))
        return turn;
    return turn > 0 ? maxAbs : -maxAbs;
}

Fixed CalcArcTurn2(Vec2 nowDirVec, Vec2 turn2DirVec, Fixed maxAbs)
{
    return CalcArc4Turn2(Arc(nowDirVec), Arc(turn2DirVec), maxAbs);
}

Fixed CalcDir4Turn2(Fixed nowDir, Fixed turn2Dir, Fixed maxAbs)
{
    return Arc2Dir(CalcArc4Turn2(Dir2Arc(nowDir), Dir2Arc(turn2Dir), Dir2Arc(maxAbs)));
}

float Clamp(float v, float min, float max)
{
    return MU::Clamp(v, min, max);
}

Fixed Clamp(Fixed v, Fixed min, Fixed max)
{
    return MU::Clamp(v, min, max);
}

Vec2 Clamp(Vec2 v, Vec2 min, Vec2 max)
{
    return {Clamp(v.x, min.x, max.x), Clamp(v.y, min.y, max.y)};
}

Vec2 Clamp(Vec2 v, Vec2 max)
{
    return Clamp(v, Vec2::Zero, max);
}

void Write(IWriteableBuffer& buff, Fixed v)
{
    buff.Write(v.Raw());
}

void Write(IWriteableBuffer& buff, Vec2 v)
{
    Write(buff, v.x);
    Write(buff, v.y);
}

void Write(IWriteableBuffer& buff, const std::optional<std::vector<Vec2>>& v)
{
    // None is stored as -1 and an empty array as 0, so the reader can tell them apart.
    buff.Write(v ? static_cast<std::int32_t>(v->size()) : -1);
    if (v) {
        for (const Vec2 element : *v)
            Write(buff, element);
    }
}

Fixed ReadFixed(IReadableBuffer& data)
{
    return Fixed::FromRaw(data.ReadLong());
}

Vec2 ReadVec2(IReadableBuffer& data)
{
    const Fixed x = ReadFixed(data);
    const Fixed y = ReadFixed(data);
    return {x, y};
}

std::optional<std::vector<Vec2>> ReadVec2Arr(IReadableBuffer& data)
{
    const int count = data.ReadInt();
    if (count < 0)
        return std::nullopt;
    // Each element takes 16 bytes, and the count is checked against that before the vector is
    // sized by it.
    data.CheckCount(count, 2 * sizeof(std::int64_t));
    std::vector<Vec2> vectors(count);
    for (Vec2& element : vectors)
        element = ReadVec2(data);
    return vectors;
}

} // namespace Dravik::Math::MathEx
