#pragma once

#include <cstdint>

namespace Velmora {

// Whether the buff of a node helps or harms the actor that carries it.
enum class EnumBuffType : int32_t {
    Gain = 1,
    Debuff = 2,
};

} // namespace Velmora
