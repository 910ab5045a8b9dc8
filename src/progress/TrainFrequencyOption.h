#pragma once

#include <cstdint>

namespace Velmora {

// How often the training room attacks the player.
enum class TrainFrequencyOption : int32_t {
    Never = 0,
    Low = 1,
    Middle = 2,
    High = 3,
};

} // namespace Velmora
