#pragma once

#include "base/Math.h"

namespace Velmora {

// Truncates towards zero. Unlike ToInt, what does not fit gives the nearest int, so a huge amount stays huge.
inline int32_t SaturateToInt(float value)
{
    return std::isnan(value) ? 0 : Base::ToInt(std::clamp<double>(value, Base::IntMin, Base::IntMax));
}

} // namespace Velmora
