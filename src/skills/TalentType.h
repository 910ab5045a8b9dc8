/*
 * Numbers the permanent upgrades from 1 to 23 without a gap, so that a constant converts straight
 * to its table id.
 */
#pragma once

#include <cstdint>

namespace Velmora {

// The permanent upgrades. The values are the ids of the Talent table.
enum class TalentType : int32_t {
    // Values are written out, so reordering the lines changes no id. 0 names no talent.
    MaxHp = 1,
    AttackSpeed = 2,
    Cooldown = 3,
    ExtraProjectileNum = 4,
    ExtraSkillSelection = 5,
    ExtraPotionSelection = 6,
    SkillRerollCostReduce = 7,
    PotionRerollCostReduce = 8,
    PlayerDamage = 9,
    SummonDamage = 10,
    MoveSpeed = 11,
    CriticalProbability = 12,
    CriticalDamage = 13,
    AbnomalProbability = 14,
    AreaRange = 15,
    RebornTimes = 16,
    InitialShield = 17,
    SkillInitialLevel = 18,
    BronzeChestDropProbability = 19,
    ExtraTechPointOnGiveUpReward = 20,
    ExtraSkillLevelUpProbability = 21,
    BossClone = 22,
    GainCellNumPromote = 23,
};

} // namespace Velmora
