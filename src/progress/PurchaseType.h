#pragma once

#include <cstdint>

namespace Velmora {

// What the shop between waves sells. The values from 101 are offered in endless mode.
enum class PurchaseType : int32_t {
    SkillNodeReward = 1,
    SkillNodeDropIncrease = 2,
    SkillNodeRarityIncrease = 3,
    GainCellNumIncrease = 4,
    SkillNodeRewardCostReduce = 5,
    NewBrain = 6,
    ExtraMaxHp = 7,
    MoveSpeedIncrease = 8,
    BrainNodeIncrease = 9,
    CritIncrease = 10,
    LootCellCopy = 11,
    LootCellRange = 12,
    SkillNodeDamageIncrease = 13,
    CritDamageScaleIncrease = 14,
    SkillNodeAtkSpeedIncrease = 15,
    SkillNodeRangeIncrease = 16,
    MoveSpeedAndDamegeEfficiencyIncrease = 17,
    EndlessSkillNodeDamageIncrease = 101,
    EndlessCritDamageScaleIncrease = 102,
    EndlessMoveSpeedIncrease = 103,
    EndLessMoveSpeedAndDamegeEfficiencyIncrease = 104,
};

} // namespace Velmora
