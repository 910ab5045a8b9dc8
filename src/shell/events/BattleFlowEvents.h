#pragma once

#include "shell/GameFwd.h"

namespace Velmora {

// The start and end of runs and battles. These come as fixed sequences, which order the managers' work; within one step
// the order is that of subscription.
struct BattleFlowEvents {
    Event<Player&> OnCreateNewGame;
    void NotifyCreateNewGame(Player& player) { OnCreateNewGame(player); }

    // A run started, new or continued.
    Event<Player&> OnStartGame;
    void NotifyStartGame(Player& player) { OnStartGame(player); }

    Event<Player&> OnGameEnd;
    void NotifyGameEnd(Player& player) { OnGameEnd(player); }

    // The run was abandoned.
    Event<> OnManuallyStopGame;
    void NotifyManuallyStopGame() { OnManuallyStopGame(); }

    Event<> OnBattleStart_LoadLevelFirst;
    Event<MapRoomData&> OnBattleStart;
    Event<> OnBattleStarWithLevel;
    Event<MapRoomData&> OnBattleStar_LoadLevelLast;
    Event<MapRoomData&> OnBattleStart_Last;
    void NotifyBattleStartWithLevel(MapRoomData& mapRoomData)
    {
        OnBattleStart_LoadLevelFirst();
        OnBattleStart(mapRoomData);
        OnBattleStarWithLevel();
        OnBattleStar_LoadLevelLast(mapRoomData);
        OnBattleStart_Last(mapRoomData);
    }
    // Training has no level.
    void NotifyBatleStartWithOutLevel(MapRoomData& mapRoomData)
    {
        OnBattleStart(mapRoomData);
        OnBattleStart_Last(mapRoomData);
    }

    Event<> OnBattleEndWithTrain;
    Event<bool> OnBattleEnd_FinishLevelFirst;
    Event<bool> OnBattleEndWithLevel;
    Event<bool> OnBattleEndWithResult;
    Event<> OnBattleEndLogic;
    Event<> OnManuallyStopBattle;
    void NotifyBattleEndWithLevel(bool win)
    {
        OnBattleEnd_FinishLevelFirst(win);
        OnBattleEndWithLevel(win);
        OnBattleEndWithResult(win);
        OnBattleEndLogic();
    }
    void NotifyBattleEndWithOutLevel()
    {
        OnBattleEndWithTrain();
        OnBattleEndLogic();
    }
    void NotifyManuallyStopBattle()
    {
        OnBattleEndLogic();
        OnManuallyStopBattle();
    }

    // Show the result screen.
    Event<bool, bool> OnBattleResult;
    void NotifyBattleResult(bool win, bool autoShowHintObj) { OnBattleResult(win, autoShowHintObj); }

    Event<> OnShowUIBattleResultHintKey;
    void NotifyOnShowBattleResultHintKey() { OnShowUIBattleResultHintKey(); }

    // Wait for the player to go on to the next level.
    Event<> OnWaitForNextLevel;
    void NotifyWaitForNextLevel() { OnWaitForNextLevel(); }
};

} // namespace Velmora
