/*
 * Makes a room record from a difficulty id, opens the scene for it and sends the level events.
 * MapScenes keeps the scenes by the Tid of their room, so a known room is reopened and a new one
 * has its map loaded. Both ways close the current scene first. The battle itself starts later,
 * from the callback handed to ShowCloseAni.
 */
#include "battlefield/MapSceneManager.h"

#include "battlefield/LevelTransAni.h"
#include "battlefield/MapRoomsManager.h"
#include "battlefield/MapScene.h"
#include "data/CsvManager.h"
#include "data/assets/AssetManager.h"
#include "data/rows/LevelRows.h"
#include "shell/EventHub.h"

namespace Velmora {

// Entering and leaving rooms.

namespace {

// Callers dereference the result unchecked, so a missing row or map record must end in Fail and
// not in a null.
Ref<MapRoomData> MakeRoom(int32_t difID)
{
    const CsvDifficulty* row = CsvManager::I().GetCsvDifficulty(difID);
    if (!row)
        Fail("there is no difficulty {}", difID);
    const Ref<MapData> map = AssetManager::LoadMapData(row->res);
    if (!map)
        Fail("difficulty {} names the missing map record \"{}\"", difID, row->res);
    return Make<MapRoomData>(map, *row);
}

bool IsTraining(const CsvDifficulty& row)
{
    return static_cast<int32_t>(row.difficulty) == -1;
}

// After a reopening this is the scene's own record, not the one that was asked for.
MapRoomData& CurrentRoom()
{
    return *MapSceneManager::CurMapScene->MapRoomData;
}

} // namespace

void MapSceneManager::Bind(Fields& fields)
{
    fields.Required("MapSceneTrans", MapSceneTrans);
    fields.Required("LevelTransCanvas", LevelTransCanvas);
}

void MapSceneManager::OnCreate()
{
    Instance = this;
    EventHub& hub = EventHub::I();
    hub.OnBattleEndWithResult += Handler(this, &MapSceneManager::OnBattleEnd);
    hub.OnBattleStart += Handler(this, &MapSceneManager::OnBattleStart);
    hub.OnBattleEndWithTrain += Handler(this, &MapSceneManager::OnBattleEndWithTrain);
    hub.OnManuallyStopBattle += Handler(this, &MapSceneManager::OnManuallyStopBattle);
}

void MapSceneManager::EnterMapScene(int32_t difID, bool nextLevel)
{
    const Ref<MapRoomData> room = MakeRoom(difID);
    // This reaches only a scene built by AddNewScene, as a reopened one keeps its own record and
    // the mode in it.
    room->MapMode = IsTraining(*room->CsvDifficulty) ? MapMode::Train : MapMode::Normal;
    EnterMapScene(*room);
    if (nextLevel)
        EventHub::I().NotifyCreateNextLevel(CurrentRoom());
    else
        EventHub::I().NotifyCreateLevelByRoomData(CurrentRoom());

    LevelTransAni::I().ShowCloseAni([] {
        if (CurMapScene->IsTrainMode())
            EventHub::I().NotifyBatleStartWithOutLevel(CurrentRoom());
        else
            EventHub::I().NotifyBattleStartWithLevel(CurrentRoom());
    });
}

void MapSceneManager::EnterMapSceneAndContinueBattle(int32_t difID)
{
    // Unlike EnterMapScene, this way sets no MapMode, and its callback sends the start event with
    // a level without asking for training.
    EnterMapScene(*MakeRoom(difID));
    EventHub::I().NotifyContinueLevel(CurrentRoom());
    LevelTransAni::I().ShowCloseAni([] { EventHub::I().NotifyBattleStartWithLevel(CurrentRoom()); });
}

void MapSceneManager::EnterTrainScene(Player& /*p*/)
{
    EnterMapScene(TrainDifficultyID, false);
}

void MapSceneManager::EnterMapScene(MapRoomData& roomData)
{
    if (MapScenes.Contains(roomData.Tid))
        ReOpenMapScene(roomData.Tid);
    else
        AddNewScene(roomData);
}

void MapSceneManager::AddNewScene(MapRoomData& roomData)
{
    MapRoomsManager::I().EnterMapRoom(roomData);
    CloseCurrent();
    SceneObject* map = AssetManager::LoadMap(roomData.MapData->Name, true, MapSceneTrans);
    if (!map)
        Fail("there is no tile map \"{}\"", roomData.MapData->Name);

    MapScene& scene = map->Add<MapScene>();
    // The scene is made current and listed before Init, so that whatever Init calls already finds
    // it in both places.
    CurMapScene = scene;
    scene.ID = roomData.Tid;
    MapScenes.Add(scene.ID, scene);
    scene.Init(roomData);
}

void MapSceneManager::ReOpenMapScene(const std::string& mapID)
{
    const Ref<MapScene> scene = MapScenes.GetOr(mapID);
    if (!scene) {
        Log::Error(" can not find map  {}", mapID);
        return;
    }
    // Closed only after the lookup, so an unknown id leaves the current scene open. If the id is
    // that of the current scene, it is closed and opened again, which clears its actors.
    CloseCurrent();
    Open_CloseScene(*scene, true);
}

void MapSceneManager::Open_CloseScene(MapScene& map, bool open)
{
    if (!open) {
        CloseMapScene(map);
        return;
    }
    map.Owner().SetActive(true);
    // Made current before InitActors, because OnAddActor ignores actors while the scene is not the
    // current one.
    CurMapScene = map;
    MapRoomsManager::I().EnterMapRoom(*map.MapRoomData);
    map.Register();
    map.InitActors();
    map.InitSetting();
    EventHub::I().NotifyMapCreateCompleted();
}

void MapSceneManager::CloseMapScene(MapScene& map)
{
    // Views do not hang below their room, so one that arrived after the clearing would stay in sight.
    map.ClearActor(false, true);
    // ClearActor has to run before the scene stops being current, since OnRemoveActor looks for a
    // view only while it is.
    map.Owner().SetActive(false);
    map.UnRegister();
    // Closing a scene that is not the current one leaves CurMapScene alone.
    if (CurMapScene.Get() == &map)
        CurMapScene.Reset();
}

void MapSceneManager::CloseCurrent()
{
    if (CurMapScene)
        CloseMapScene(*CurMapScene);
}

} // namespace Velmora
