#pragma once

#include <cstdint>

namespace Velmora {

// The side that an actor fights on. The values are bit masks: the larger ones belong to several sides at once.
enum class Team : int32_t {
    UnDefine = 0,
    Player = 1,
    Enemy = 2,
    Chaos = 4,
    CanHitByPlayerSummoned = 13,
    TrainDummy = 29,
    Neutrality = 63,
};

} // namespace Velmora
