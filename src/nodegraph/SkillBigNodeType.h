#pragma once

#include <cstdint>

namespace Velmora {

// The role of a node in the graph. A row that leaves the column empty has the value 0, which has no name.
enum class SkillBigNodeType : int32_t {
    Trigger = 1,
    Effector = 2,
    Brain = 3,
};

} // namespace Velmora
