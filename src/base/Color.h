#pragma once

#include "base/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace Base {

// Channels in 0..1, with straight alpha. The default is opaque white, which leaves a tinted picture as it is.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static const Color White, Black, Clear;

    // From 0xRRGGBB.
    static constexpr Color FromRgb(uint32_t rgb)
    {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), 1};
    }

    // Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
};

inline constexpr Color Color::White{1, 1, 1, 1}, Color::Black{0, 0, 0, 1}, Color::Clear{0, 0, 0, 0};

// `t` is clamped to 0..1.
constexpr Color Lerp(const Color& from, const Color& to, float t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

} // namespace Base
