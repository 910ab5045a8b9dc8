#pragma once

#include "framework/core/Component.h"
#include "shell/GameFwd.h"
#include "shell/Prelude.h"
#include "shell/Updates.h"

namespace Velmora {

class CsvEndlessLevel;
class CsvLevel;
class ILevelTrigger;
class PlayerManager;

// The level flow. It picks the level when a room is entered, counts its time and lets its triggers call enemies, ends
// the battle at time-out or at the last boss's death, and announces the next level or the result after the clearing.
class LevelManager final : public Component, public IUpdate {
public:
    static inline Weak<LevelManager> Instance;
    static LevelManager& I() { return *Instance; }

    float Elapsed = 0;                     // seconds of unfrozen time
    Ref<Velmora::MapRoomData> MapRoomData; // empty while no level runs
    // A table row, or in endless mode a row that is good until the next level is chosen.
    const CsvLevel* CurLevel = nullptr;
    bool CurrentLevelFinished = false;
    std::optional<bool> CurrentWin; // none while the level runs
    bool OnTrainMode = false;

    // No level follows this one. Never true in endless mode.
    bool GameEnd() const;

    void Init() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnCreateLevelByMapRoomData(Velmora::MapRoomData& room);
    void OnCreateNextLevel(Velmora::MapRoomData& room);
    void OnContinueSpecifiedLevel(Velmora::MapRoomData& room);
    void OnBattleStartWithlevel();
    void OnBattleEnd(bool win);
    void OnSceneClearEnd(bool win);
    void OnManuallyStopBattle();
    void OnActorDiedCheckLevelEnd(Actor& actor);

    void ResetFor(Velmora::MapRoomData& room);
    void StartLevel(int32_t id, bool newLevel);
    void StartEndlessLevel(int32_t id, bool newLevel);

    Weak<PlayerManager> PM;
    std::vector<Ref<ILevelTrigger>> LevelTriggers;
    std::shared_ptr<CsvLevel> m_endlessLevel;
};

} // namespace Velmora
