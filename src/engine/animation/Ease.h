#pragma once

#include <cstdint>

namespace Engine {

// How a value travels from one end of a span to the other. "In" starts slowly, "Out" ends slowly.
enum class Ease : int32_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCirc,
    OutBack,   // overshoots by a tenth and settles
    OutBounce, // arrives early and bounces three times
    Step,      // stays at the start until the span is over
};

// The share of the way covered at t in [0, 1].
float Eased(Ease ease, float t);

} // namespace Engine
