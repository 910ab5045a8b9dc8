#pragma once

#include <cstdint>

namespace Velmora {

// The shape of a room, which is read from the name of its map.
enum class MapRoomType : int32_t {
    nomal = 0,
    wide = 1,
    tall = 2,
    L1 = 3,
    L2 = 4,
    L3 = 5,
    L4 = 6,
    Large = 7,
    Three = 8,
    L200_W160 = 9,
    unKnow = 100,
};

} // namespace Velmora
