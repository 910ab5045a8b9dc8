#pragma once

#include <fmt/format.h>

#include <cmath>
#include <string>

// Numbers as the panels print them: alike in every locale, and never as "-0".
namespace Velmora::NumberText {

// The shortest form that reads back as the same float.
inline std::string Short(float v)
{
    return fmt::format("{}", v == 0 ? 0.0f : v);
}

// With exactly `decimals` decimals; a half goes away from zero.
inline std::string Fixed(float v, int decimals)
{
    const int digits = decimals > 0 ? decimals : 0;
    const double scale = std::pow(10.0, digits);
    const double rounded = std::round(static_cast<double>(v) * scale) / scale;
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, digits);
}

} // namespace Velmora::NumberText
