#pragma once

#include "engine/assets/Asset.h"
#include "shell/Prelude.h"

namespace Velmora {

// The tuning record: the numbers of a battle that belong to no table. Lengths are world units and times seconds.
class GameConfig final : public Asset {
public:
    // Set by the table manager at start-up, for the rest of the process.
    static inline GameConfig* Instance = nullptr;
    // The same, but throws before start-up.
    static GameConfig& I() { return Require(Instance); }

    void Bind(Fields& fields);

    // The ring that closes in on the arena: its size when it appears and when it stops, and the speed of its edges.
    float DeathRingStartWidth = 30;
    float DeathRingEndWidth = 15;
    float DeathRingHorizontalSpeed = 0.3f;
    float DeathRingStartHeight = 21;
    float DeathRingEndHeight = 10.5f;
    float DeathRingVerticalSpeed = 0.21f;

    float RemoveDistance = 40; // a normal enemy that falls this far behind the player is removed
    float MonsterSpeedUpInterval = 10;
    float MonsterSpeedUpValue = 8; // percent for each interval

    int32_t EndlessHpScale = 500;       // percent for each wave beyond the fifteenth
    int32_t EndlessMonsterSpeedUp = 10; // percent for each five waves beyond the fifteenth
};

} // namespace Velmora
