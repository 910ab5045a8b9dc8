#pragma once

#include <cstdint>

namespace Velmora {

// Where an actor is in its life. One without a birth animation stays `Borning`, so "alive" means "not `Dead`".
enum class ActorState : int32_t {
    Borning = 0,
    Alive = 1,
    Dead = 2,
    waitAlive = 3,
};

} // namespace Velmora
