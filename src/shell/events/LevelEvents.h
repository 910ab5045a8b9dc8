#pragma once

#include "shell/GameFwd.h"

namespace Velmora {

// Building a level, filling it with enemies, and clearing it.
struct LevelEvents {
    // Build the level of a room when a map scene is entered.
    Event<MapRoomData&> OnCreateLevelByMapRoomData;
    void NotifyCreateLevelByRoomData(MapRoomData& mapRoomData) { OnCreateLevelByMapRoomData(mapRoomData); }

    // Rebuild a saved level to continue it.
    Event<MapRoomData&> OnContinueSpecifiedLevel;
    void NotifyContinueLevel(MapRoomData& mapRoomData) { OnContinueSpecifiedLevel(mapRoomData); }

    Event<MapRoomData&> OnCreateNextLevel;
    void NotifyCreateNextLevel(MapRoomData& mapRoomData) { OnCreateNextLevel(mapRoomData); }

    Event<> OnMapCreateCompleted;
    void NotifyMapCreateCompleted() { OnMapCreateCompleted(); }

    // The training options changed, so the dummies are rebuilt.
    Event<> OnRefreshPuppeg;
    void NotifyOnRefreshPuppeg() { OnRefreshPuppeg(); }

    // Spawn an enemy formation by name.
    Event<const std::string&> OnEnemyFormation;
    void NotifyEnemyFormation(const std::string& formation) { OnEnemyFormation(formation); }

    // Spawn an endless-mode formation given as actor ids.
    Event<const std::vector<int>&> OnEndlessEnemyFormation;
    void NotifyEndlessEnemyFormation(const std::vector<int>& formation) { OnEndlessEnemyFormation(formation); }

    Event<> OnBossFormation;
    void NotifyBossFormation() { OnBossFormation(); }

    // Pull every pickup to the player.
    Event<> OnMagnetAll;
    void NotifyOnMagnetAll() { OnMagnetAll(); }

    Event<Actor*, SkillNode*> OnFreezeAllEnemy;
    void NotifyOnFreezeAllEnemy(Actor* sender, SkillNode* node) { OnFreezeAllEnemy(sender, node); }

    Event<> OnAddDeathRing;
    void NotifyAddDeathRing() { OnAddDeathRing(); }

    Event<> OnRemoveDeathRing;
    void NotifyRemoveDeathRing() { OnRemoveDeathRing(); }

    // Remove the death ring at once.
    Event<> OnForceRemoveDeathRing;
    void NotifyForceRemoveDeathRing() { OnForceRemoveDeathRing(); }

    Event<> OnClearBattleEffect;
    void NotifyOnClearBattleEffect() { OnClearBattleEffect(); }

    // The scene has been emptied after a battle.
    Event<bool> OnSceneClearEnd;
    void NotifyOnSceneClearEnd(bool win) { OnSceneClearEnd(win); }

    // Stop every sound effect.
    Event<> StopAllSE;
    void NotifyOnStopAllSE() { StopAllSE(); }
};

} // namespace Velmora
