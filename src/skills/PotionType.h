#pragma once

#include <cstdint>

namespace Velmora {

// The colour class of a potion.
enum class PotionType : int32_t {
    Unknown = 0,
    Blue = 1,
    Red = 2,
};

} // namespace Velmora
