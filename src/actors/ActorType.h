#pragma once

#include <cstdint>

namespace Velmora {

// What kind of thing an actor is on the map.
enum class ActorType : int32_t {
    Default = 0,
    Unit = 1,
    Item = 2,
    MapFunc = 3,
    Wall = 4,
    Trap = 5,
    SkillAttachment = 6,
};

} // namespace Velmora
