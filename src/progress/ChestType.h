#pragma once

#include <cstdint>

namespace Velmora {

// The grade of a potion chest.
enum class ChestType : int32_t {
    Bronze = 0,
    Silver = 1,
    Gold = 2,
};

} // namespace Velmora
