#pragma once

#include <cstdint>

namespace Velmora {

// A training room has no level, no clock and no end but leaving it.
enum class MapMode : int32_t {
    Normal = 0,
    Train = 1,
};

} // namespace Velmora
