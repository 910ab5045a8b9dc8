#pragma once

#include <cstdint>

namespace Velmora {

// What finishing an achievement unlocks.
enum class AchievementReward : int32_t {
    None = 0,
    Character = 1,
    Organ = 2,
    Difficulty = 3,
    EndlessDifficulty = 4,
    ReservePoint = 5,
    FunMode = 6,
    DailyChallenge = 7,
};

} // namespace Velmora
