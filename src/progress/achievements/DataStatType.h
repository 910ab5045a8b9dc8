#pragma once

#include <cstdint>

namespace Velmora {

// The statistics that an account keeps across runs.
enum class DataStatType : int32_t {
    None = 0,
    BossKilled = 1,
    MonsterKilled = 2,
    CharacterClearGame = 3,
    LootCell = 4,
    CharacterClearGameDifficutlyFive = 5,
};

} // namespace Velmora
