#pragma once

#include <cstdint>

namespace Velmora {

// The path of a beam between its two ends.
enum class BeamType : int32_t {
    Linear = 0,
    Bezier = 1,
};

} // namespace Velmora
