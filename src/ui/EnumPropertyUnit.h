#pragma once

#include <cstdint>

namespace Velmora {

// The unit in which the value of a node property is shown.
enum class EnumPropertyUnit : int32_t {
    undefine = 0,
    frequency = 1,
    time = 2,
    Interval = 3,
};

} // namespace Velmora
