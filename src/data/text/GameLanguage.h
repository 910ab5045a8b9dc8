#pragma once

#include <cstdint>

namespace Velmora {

// The languages of the interface. The values are stored in the settings.
enum class GameLanguage : int32_t {
    Chinese_Simplified = 0,
    Chinese_Traditional = 1,
    English = 2,
    Germany = 3,
    Japanese = 4,
    Russian = 5,
    Spanish = 6,
    Portuguese = 7,
    Ukrainian = 8,
};

} // namespace Velmora
