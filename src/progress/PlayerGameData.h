#pragma once

#include "framework/records/SerializableData.h"
#include "progress/Difficulty.h"
#include "progress/GameType.h"
#include "shell/Prelude.h"

namespace Velmora {

// What kind of run this is, and what it has earned and taken so far.
class PlayerGameData final : public SerializableData {
public:
    Velmora::GameType GameType = Velmora::GameType::Unknown;
    Velmora::Difficulty Difficulty = Velmora::Difficulty::Zero;
    std::vector<int32_t> Achievements; // finished during this run, in order
    int32_t BattleDebuffSeed = 0;
    double GameElapsed = 0; // seconds of real play time, up to the last recording of the run

    // The skill families that item rolls favour. They are not stored, so a continued run picks them anew.
    int32_t AssignedRyuu = 0;
    std::optional<std::vector<int32_t>> AssignedRyuus;

protected:
    void Sync() override;
};

} // namespace Velmora
