#pragma once

#include <compare>
#include <cstdint>
#include <limits>

namespace Dravik::Math {

// A number with 32 whole and 32 fractional bits, for results that must be the same on every device: all of it is
// integer arithmetic. Whatever does not fit saturates, and so does a division by zero (0 / 0 is 0).
class Fixed {
public:
    static const Fixed Zero, One, Pi, MaxValue, MinValue;

    constexpr Fixed() = default;
    constexpr Fixed(std::int32_t value) : m_raw(value * RawOne) {}
    // Truncates; a NaN gives zero.
    explicit Fixed(float value);
    Fixed(double) = delete;

    static constexpr Fixed FromRaw(std::int64_t raw)
    {
        Fixed number;
        number.m_raw = raw;
        return number;
    }

    // The value times 2^32: the stored form.
    constexpr std::int64_t Raw() const { return m_raw; }
    // Rounds towards negative infinity.
    constexpr std::int32_t Floor() const { return static_cast<std::int32_t>(m_raw >> FractionBits); }
    constexpr double ToDouble() const { return static_cast<double>(m_raw) / RawOne; }

    constexpr auto operator<=>(const Fixed&) const = default;
    constexpr Fixed operator-() const { return Saturated(-Wide{m_raw}); }
    friend constexpr Fixed operator+(Fixed a, Fixed b) { return Saturated(Wide{a.m_raw} + b.m_raw); }
    friend constexpr Fixed operator-(Fixed a, Fixed b) { return Saturated(Wide{a.m_raw} - b.m_raw); }
    friend constexpr Fixed operator*(Fixed a, Fixed b) { return Saturated(Wide{a.m_raw} * b.m_raw >> FractionBits); }
    friend constexpr Fixed operator/(Fixed a, Fixed b)
    {
        if (b.m_raw == 0)
            return Saturated(Wide{a.m_raw} * Limits::max() * 2);
        return Saturated(Wide{a.m_raw} * RawOne / b.m_raw);
    }

    static constexpr Fixed Abs(Fixed v) { return v.m_raw < 0 ? -v : v; }
    // Zero for a negative number.
    static Fixed Sqrt(Fixed v);
    // In radians, and exact to a few units of the last bit.
    static Fixed Sin(Fixed arc);
    static Fixed Cos(Fixed arc);
    static Fixed Tan(Fixed arc);
    // In [-Pi, Pi]; zero for (0, 0).
    static Fixed Atan2(Fixed y, Fixed x);

private:
    __extension__ using Wide = __int128;
    using Limits = std::numeric_limits<std::int64_t>;
    static constexpr int FractionBits = 32;
    static constexpr std::int64_t RawOne = std::int64_t{1} << FractionBits;

    static constexpr Fixed Saturated(Wide raw)
    {
        return FromRaw(raw > Limits::max()   ? Limits::max()
                       : raw < Limits::min() ? Limits::min()
                                             : static_cast<std::int64_t>(raw));
    }

    std::int64_t m_raw = 0;
};

inline constexpr Fixed Fixed::Zero = 0;
inline constexpr Fixed Fixed::One = 1;
inline constexpr Fixed Fixed::Pi = FromRaw(13493037704);
inline constexpr Fixed Fixed::MaxValue = FromRaw(Limits::max());
inline constexpr Fixed Fixed::MinValue = FromRaw(Limits::min());

} // namespace Dravik::Math
