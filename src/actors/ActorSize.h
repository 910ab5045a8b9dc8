#pragma once

#include <cstdint>

namespace Velmora {

// The size class of an actor. A row that leaves the column empty has the value 0, which has no name.
enum class ActorSize : int32_t {
    Small = 1,
    Medium = 2,
    Big = 3,
};

} // namespace Velmora
