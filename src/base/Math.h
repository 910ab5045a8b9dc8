#pragma once

// Arithmetic that gives the same result in every build: single precision, and no undefined overflow.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace Base {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;
inline constexpr int32_t IntMin = std::numeric_limits<int32_t>::min();
inline constexpr int32_t IntMax = std::numeric_limits<int32_t>::max();

// Truncates towards zero. What does not fit, also an infinity or a NaN, gives IntMin.
template <std::floating_point Real>
constexpr int32_t ToInt(Real value)
{
    const double wide = value;
    return wide > -2147483649.0 && wide < 2147483648.0 ? static_cast<int32_t>(wide) : IntMin;
}

// Halves go to the even neighbour.
template <std::floating_point Real>
int32_t RoundToInt(Real value)
{
    return ToInt(std::nearbyint(value));
}

template <std::floating_point Real>
int32_t FloorToInt(Real value)
{
    return ToInt(std::floor(value));
}

template <std::floating_point Real>
int32_t CeilToInt(Real value)
{
    return ToInt(std::ceil(value));
}

constexpr int32_t WrapAdd(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

constexpr int32_t WrapSub(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

constexpr int32_t WrapMul(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

constexpr int32_t Saturate(int64_t value)
{
    return value < IntMin ? IntMin : value > IntMax ? IntMax : static_cast<int32_t>(value);
}

constexpr int32_t SaturatingAdd(int32_t a, int32_t b)
{
    return Saturate(int64_t{a} + b);
}

constexpr int32_t SaturatingMul(int32_t a, int32_t b)
{
    return Saturate(int64_t{a} * b);
}

// Unlike std::clamp it allows crossed bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high)
{
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(T from, T to, float t)
{
    return from + (to - from) * t;
}

// `t` is clamped to 0..1.
constexpr float Lerp(float from, float to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

} // namespace Base
