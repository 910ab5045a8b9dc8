#pragma once

#include <cstdint>

namespace Velmora {

// The kind of a loot item. Tables write Null as NULL.
enum class ItemType : int32_t {
    Null = -1,
    Skill = 0,
    Potion = 1,
};

} // namespace Velmora
