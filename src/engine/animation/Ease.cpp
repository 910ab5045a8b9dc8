/*
 * Maps the elapsed share of a span to the share of its rise, from 0 at t = 0 to 1 at t = 1,
 * whichever ease is chosen.
 */
#include "engine/animation/Ease.h"

#include <cmath>

namespace Engine {

namespace {

float Bounce(float t)
{
    // Four arcs of one parabola, each a quarter as high as the one before.
    const auto arc = [t](float apexTime, float apex) {
        // At t = 1 the last arc has 2.75 - 2.625 = 0.125, and its square plus 0.984375 is exactly
        // 1.
        const float fromApex = 2.75f * t - apexTime;
        return fromApex * fromApex + apex;
    };
    if (t < 1 / 2.75f) {
        return arc(0, 0);
    }
    if (t < 2 / 2.75f) {
        return arc(1.5f, 0.75f);
    }
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

} // namespace

float Eased(Ease ease, float t)
{
    const float left = 1 - t;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::OutCirc: return std::sqrt(1 - left * left);
    // Overshoots before settling: t = 0.5 gives 1 + 0.25 * 0.35 = 1.0875.
    case Ease::OutBack: return 1 + left * left * (1.7f - 2.7f * left);
    case Ease::OutBounce: return Bounce(t);
    case Ease::Step: return t < 1 ? 0.0f : 1.0f;
    }
    return t;
}

} // namespace Engine
