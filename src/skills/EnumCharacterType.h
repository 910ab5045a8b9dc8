#pragma once

#include <cstdint>

namespace Velmora {

// Whether a character talent is a drawback, a benefit or neither.
enum class EnumCharacterType : int32_t {
    Debuff = 1,
    Buff = 2,
    General = 3,
};

} // namespace Velmora
