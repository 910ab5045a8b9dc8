#pragma once

#include <cstdint>

namespace Velmora {

// How good a variant of an organ is. A row that leaves the column empty has the value 0, which has no name.
enum class SkillNodeRarity : int32_t {
    Low = 1,
    Medium = 2,
    High = 3,
};

} // namespace Velmora
