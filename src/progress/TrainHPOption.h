#pragma once

#include <cstdint>

namespace Velmora {

// How sturdy the training dummies are.
enum class TrainHPOption : int32_t {
    Low = 0,
    Middle = 1,
    High = 2,
    VHight = 3,
};

} // namespace Velmora
