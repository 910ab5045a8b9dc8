#pragma once

#include <cstdint>

namespace Velmora {

// The variant of a node's kind, from the column entry. The values are stored in the table.
enum class SkillNodeEntry : int32_t {
    None = 0,
    KeepSafe = 2,
    Trauma = 21,
    Lightning = 23,
    Blaze = 24,
    NoOverlayDot = 25,
    OverLayDot = 26,
    CircleRound = 27,
    MultShot = 34,
    MultShot2 = 35,
    FanHit = 36,
    RectangleHit = 37,
    CircleHit = 38,
    Masochistic = 40,
    Trap = 41,
    PerOrganReduce = 49,
    SameOrganType = 50,
    SameNodeType = 51,
    ExistSummonNode = 52,
    DiffOrganType = 53,
    OnlyOneChild = 54,
    CertainlyCrit = 55,
    CertainlyNoCrit = 56,
    AreaChangeBig = 100,
    AuraChangeSmall = 101,
};

} // namespace Velmora
