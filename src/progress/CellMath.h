#pragma once

#include "base/Math.h"

namespace Velmora {

// Bought rates are in ten-thousandths.
constexpr int32_t FullRate = 10000;

// Truncates the product, which is single precision on purpose: 100 cells at 1.05 are 104. It saturates, so that a huge
// gain or price never turns negative.
inline int32_t ScaleCells(float factor, int32_t cells)
{
    const float product = factor * static_cast<float>(cells);
    return product >= static_cast<float>(Base::IntMax) ? Base::IntMax : Base::ToInt(product);
}

// The factor that a change by `rate` stands for.
inline float RateFactor(int64_t rate)
{
    return static_cast<float>(FullRate + rate) / FullRate;
}

} // namespace Velmora
