#pragma once

#include <cstdint>

namespace Velmora {

// What a supply pick-up does: heal, shield, attract cells or freeze enemies.
enum class EnumSuppliesType : int32_t {
    HP = 0,
    SHD = 1,
    Magnet = 2,
    Freeze = 3,
};

} // namespace Velmora
