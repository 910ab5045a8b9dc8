#pragma once

#include <cstdint>

namespace Velmora {

// The difficulty of a run, with the training room below the easiest and the daily challenge above the hardest.
enum class Difficulty : int32_t {
    Train = -1,
    Zero = 0,
    One = 1,
    Two = 2,
    Three = 3,
    Four = 4,
    Five = 5,
    Daily = 6,
};

} // namespace Velmora
