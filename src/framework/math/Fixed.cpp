#include "framework/math/Fixed.h"

#include <cmath>

namespace Dravik::Math {

namespace {

constexpr Fixed HalfPi = Fixed::Pi / 2;

// The arctangent of a slope in [0, 1].
Fixed AtanOfSlope(Fixed slope)
{
    // Halving the angle brings the slope below 0.42, where the series settles within a dozen terms.
    const Fixed half = slope / (1 + Fixed::Sqrt(1 + slope * slope));
    Fixed sum;
    Fixed power = half;
    for (int n = 1; power != 0; n += 2) {
        sum = sum + power / (n % 4 == 1 ? n : -n);
        power = power * half * half;
    }
    return sum * 2;
}

} // namespace

Fixed::Fixed(float value)
{
    const float raw = value * 0x1p32f;
    if (std::abs(raw) < 0x1p63f)
        m_raw = static_cast<std::int64_t>(raw);
    else if (!std::isnan(raw))
        m_raw = raw > 0 ? Limits::max() : Limits::min();
}

Fixed Fixed::Sqrt(Fixed v)
{
    const Wide square = Wide{v.m_raw} * RawOne;
    std::int64_t root = 0;
    for (std::int64_t bit = std::int64_t{1} << 47; bit != 0; bit >>= 1) {
        if (Wide{root + bit} * (root + bit) <= square)
            root += bit;
    }
    return FromRaw(root);
}

Fixed Fixed::Sin(Fixed arc)
{
    // Folded into the first quadrant, where the series is at its best.
    Fixed x = Abs(FromRaw(arc.m_raw % (2 * Pi.m_raw)));
    const bool negative = (arc < 0) != (x > Pi);
    if (x > Pi)
        x = x - Pi;
    if (x > HalfPi)
        x = Pi - x;
    if (x == HalfPi)
        return negative ? -One : One;

    Fixed sum;
    Fixed term = x;
    for (int n = 1; term != 0; n += 2) {
        sum = sum + term;
        term = -(term * x * x) / ((n + 1) * (n + 2));
    }
    return negative ? -sum : sum;
}

Fixed Fixed::Cos(Fixed arc)
{
    return Sin(FromRaw(arc.m_raw % (2 * Pi.m_raw)) + HalfPi);
}

Fixed Fixed::Tan(Fixed arc)
{
    return Sin(arc) / Cos(arc);
}

Fixed Fixed::Atan2(Fixed y, Fixed x)
{
    const Fixed rise = Abs(y);
    const Fixed run = Abs(x);
    if (rise == 0 && run == 0)
        return 0;
    // The diagonal is exact, so that it counts as 45 whole degrees and not as 44.
    Fixed arc = rise == run ? Pi / 4 : rise < run ? AtanOfSlope(rise / run) : HalfPi - AtanOfSlope(run / rise);
    if (x < 0)
        arc = Pi - arc;
    return y < 0 ? -arc : arc;
}

} // namespace Dravik::Math
