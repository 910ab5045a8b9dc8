#pragma once

#include "battlefield/MapMode.h"
#include "framework/geometry/Pos.h"
#include "shell/GameFwd.h"
#include "shell/Prelude.h"

namespace Velmora {

class MapScene;

// Owns the rooms. It enters the one of a difficulty, building it the first time and reopening it afterwards, and starts
// the battle once the lift has set the player down. When the battle ends it clears the field, waits for the last death
// to play out, calls the lift and hands over to the level flow or, after training, to the lobby.
class MapSceneManager final : public Behaviour {
public:
    static constexpr int32_t TrainDifficultyID = 10000;
    // Seconds that the clearing waits for removed views before it takes them back by force.
    static constexpr float MaxClearWait = 10;

    static inline Weak<MapSceneManager> Instance;
    static MapSceneManager& I() { return *Instance; }
    // Empty between rooms.
    static inline Weak<MapScene> CurMapScene;

    Ref<SceneObject> MapSceneTrans;    // the parent of the rooms
    Ref<SceneObject> LevelTransCanvas; // the parent of the lift
    OrderedMap<std::string, Ref<MapScene>> MapScenes;
    bool Win = false;
    Velmora::MapMode MapMode = Velmora::MapMode::Normal; // of the room being cleared
    OrderedSet<Ref<ActorObj>> RemoveActorCache;          // the views that the clearing waits for
    bool OnClearScene = false;

    // `difID` is a Difficulty row.
    void EnterMapScene(int32_t difID, bool nextLevel);
    void EnterMapSceneAndContinueBattle(int32_t difID);
    void EnterTrainScene(Player& p);
    // Only opens the room: no level is chosen and no battle starts.
    void EnterMapScene(MapRoomData& roomData);

    // Makes a running clearing wait at least this many seconds more.
    void AddEffectWaitTime(float lenth);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    // MapSceneManager.cpp
    void AddNewScene(MapRoomData& roomData);
    void ReOpenMapScene(const std::string& mapID);
    void Open_CloseScene(MapScene& map, bool open);
    static void CloseMapScene(MapScene& map);
    static void CloseCurrent();

    // MapSceneManagerClearing.cpp
    void OnBattleStart(MapRoomData& room);
    void OnBattleEnd(bool win);
    void OnBattleEndWithTrain();
    void OnManuallyStopBattle();
    void ClearScene(bool containPlayer);
    void DirectClearCurScene();
    void ClearActors(bool containPlayer, bool noAni);
    Routine WaitSceneClearEnd();
    bool CheckSceneClearEnd();
    void AllActorClearEnd(bool noAninoEvent);
    void AfterLiftLeft();
    void RecoverPlayer();

    float EffectWaitTime = 0; // seconds
    float m_viewWaitTime = 0; // seconds spent waiting for `RemoveActorCache`
    Ref<RoutineRun> WaitClearCoroutine;
    Pos PlayerOrlPos;
};

} // namespace Velmora
