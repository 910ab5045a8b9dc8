/*
 * Takes a level from its start to its result, driven by events from the hub. One of three entry
 * points resets the state, picks a row into CurLevel and hands it to the player manager; the
 * battle's start then builds the triggers from that row. OnUpdate advances Elapsed and passes it
 * to the triggers until the time runs out, unless the death of the last boss ends the level
 * sooner. OnBattleEnd records the outcome, which OnSceneClearEnd reads to choose between the final
 * result and the wait for the next level.
 */
#include "battlefield/LevelManager.h"

#include "actors/ActorExt.h"
#include "actors/view/ActorObj.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "battlefield/level/LevelTriggers.h"
#include "data/CsvManager.h"
#include "framework/collections/FC.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "progress/achievements/AchievementManager.h"
#include "shell/EventHub.h"
#include "shell/GameDriver.h"

namespace Velmora {

namespace {

// When the extra elites of a late endless level arrive, in milliseconds.
constexpr std::array RandomEliteTimes{10000, 30000, 50000};

// The dead boss may still be listed in the scene, so it is left out by address. Bosses that are
// still being born count as present.
bool AnotherBossIsPresent(const Actor& dead)
{
    const MapScene& scene = *MapSceneManager::CurMapScene;
    const auto isOtherBoss = [&](const Ref<ActorObj>& view) {
        return view->Actor != &dead && ActorExt::IsBoss(*view->Actor);
    };
    return std::ranges::any_of(scene.BorningActors, isOtherBoss) ||
           std::ranges::any_of(scene.ActorDic.Values(), isOtherBoss);
}

} // namespace

void LevelManager::Init()
{
    Component::Init();
    PM = GetCom<PlayerManager>();
    Instance = this;
    GameDriver::I().RegUpdate(*this, true);

    EventHub& hub = EventHub::I();
    hub.OnCreateLevelByMapRoomData += Handler(this, &LevelManager::OnCreateLevelByMapRoomData);
    hub.OnCreateNextLevel += Handler(this, &LevelManager::OnCreateNextLevel);
    hub.OnContinueSpecifiedLevel += Handler(this, &LevelManager::OnContinueSpecifiedLevel);
    hub.OnBattleStart_LoadLevelFirst += Handler(this, &LevelManager::OnBattleStartWithlevel);
    hub.OnBattleEnd_FinishLevelFirst += Handler(this, &LevelManager::OnBattleEnd);
    hub.OnSceneClearEnd += Handler(this, &LevelManager::OnSceneClearEnd);
    hub.OnManuallyStopBattle += Handler(this, &LevelManager::OnManuallyStopBattle);
    hub.OnActorDiedCheckLevelEnd += Handler(this, &LevelManager::OnActorDiedCheckLevelEnd);
}

bool LevelManager::GameEnd() const
{
    return !CurLevel || CurLevel->next_level == 0;
}

void LevelManager::OnCreateLevelByMapRoomData(Velmora::MapRoomData& room)
{
    // Training keeps the room but starts no level, and OnTrainMode holds OnUpdate back.
    if (room.MapMode == MapMode::Train) {
        MapRoomData = room;
        OnTrainMode = true;
        return;
    }
    ResetFor(room);
    Player& player = Player::I();
    const CsvDifficulty& difficulty = Require(room.CsvDifficulty);
    // Each mode draws from its own random source. The endless one must exist by now.
    if (player.EndlessMode)
        StartEndlessLevel(FC::GetRandomOne(difficulty.endless_levels, Require(player.EndlessLevelDrand)), true);
    else
        StartLevel(FC::GetRandomOne(difficulty.levels, player.BattleDRandom), true);
}

void LevelManager::OnCreateNextLevel(Velmora::MapRoomData& room)
{
    ResetFor(room);
    const Player& player = Player::I();
    const CsvManager& tables = CsvManager::I();
    // The next level follows from the ID stored in the player, not from CurLevel.
    if (player.EndlessMode)
        StartEndlessLevel(Require(tables.GetCsvEndlessLevel(player.CurEndlessLevelID)).NextID(player), true);
    else
        StartLevel(Require(tables.GetCsvLevel(player.CurLevelID)).next_level, true);
}

// Starts the player's current level again by its ID, and passes false so that the player manager
// does not take it for a new one.
void LevelManager::OnContinueSpecifiedLevel(Velmora::MapRoomData& room)
{
    ResetFor(room);
    const Player& player = Player::I();
    if (player.EndlessMode)
        StartEndlessLevel(player.CurEndlessLevelID, false);
    else
        StartLevel(player.CurLevelID, false);
}

// An empty CurrentWin means not yet decided. The triggers are not touched here, since both ways of
// ending a battle clear them.
void LevelManager::ResetFor(Velmora::MapRoomData& room)
{
    MapRoomData = room;
    OnTrainMode = false;
    Elapsed = 0;
    CurrentLevelFinished = false;
    CurrentWin.reset();
}

void LevelManager::StartLevel(int32_t id, bool newLevel)
{
    CurLevel = CsvManager::I().GetCsvLevel(id);
    if (!CurLevel)
        Fail("there is no level {}", id);
    PM->StartMapLevel(*CurLevel, newLevel);
}

void LevelManager::StartEndlessLevel(int32_t id, bool newLevel)
{
    const CsvEndlessLevel* stage = CsvManager::I().GetCsvEndlessLevel(id);
    if (!stage)
        Fail("there is no endless level {}", id);
    // The one row is filled again in place, since the player of an earlier run may still point at it.
    if (!m_endlessLevel)
        m_endlessLevel = std::make_shared<CsvLevel>();
    *m_endlessLevel = CsvLevel();
    // The endless stage is converted into an ordinary level row, so the timer and the boss check
    // need not know the mode.
    CurLevel = &m_endlessLevel->TransFromEndless(*stage, Player::I());
    PM->StartMapEndlessLevel(*CurLevel, newLevel);
}

void LevelManager::OnBattleStartWithlevel()
{
    const Player& player = Player::I();
    const CsvLevel& level = Require(CurLevel);
    if (player.EndlessMode)
        Log::Info("Start Endless Level Difficulty:{} Level:{} ID:{}", MapRoomData->CsvDifficulty->name(),
                  player.CurLevelCount, player.CurEndlessLevelID);
    else
        Log::Info("StartMapLevel {}", level.tid);

    OnTrainMode = false;
    for (const CsvLevel::LevelTimeLine& line : level.LevelTimeLines())
        LevelTriggers.emplace_back(Make<LevelTrigger>(line));
    for (const CsvLevel::EndlessLevelTimeLine& line : level.EndlessLevelTimeLines)
        LevelTriggers.emplace_back(Make<EndlessLevelTrigger>(line));
    // From this level count on, three more triggers are added, for 10, 30 and 50 seconds.
    if (player.EndlessMode && player.CurLevelCount >= Player::EndlessBasicLevelCount)
        for (const int32_t time : RandomEliteTimes)
            LevelTriggers.emplace_back(Make<EndlessRandomElite>(time));
    AchievementManager::I().ResetOnBattleStart();
}

void LevelManager::OnUpdate(float deltaTime)
{
    // Ending a battle drops the room, so no time is counted until the next one is created.
    if (!MapRoomData || CurrentLevelFinished || OnTrainMode)
        return;
    Elapsed += deltaTime;
    // The duration is in milliseconds and Elapsed in seconds: 60000 ends the level at 60. Running
    // out of time counts as a win, and the triggers are not called in that frame.
    if (Elapsed >= static_cast<float>(Require(CurLevel).duration) / 1000) {
        EventHub::I().NotifyBattleEndWithLevel(true);
        return;
    }
    // By index, because a spawn can end the battle and so empty the list.
    for (size_t i = 0; i < LevelTriggers.size(); ++i)
        LevelTriggers[i]->OnLevelTimeElaps(Elapsed);
}

void LevelManager::OnActorDiedCheckLevelEnd(Actor& actor)
{
    if (CurrentLevelFinished || !CurLevel || !CurLevel->boss_finish || !ActorExt::IsBoss(actor))
        return;
    // The two arguments differ in unit: Elapsed is in seconds, the duration in milliseconds.
    const auto bringsBoss = [this](const Ref<ILevelTrigger>& trigger) {
        return trigger->BringsBoss(Elapsed, CurLevel->duration);
    };
    // The level goes on while another boss stands, is being born, or is still to come from a
    // trigger.
    if (!AnotherBossIsPresent(actor) && std::ranges::none_of(LevelTriggers, bringsBoss))
        EventHub::I().NotifyBattleEndWithLevel(true);
}

// CurrentLevelFinished keeps a later boss death from ending the battle twice. CurLevel stays set
// because GameEnd still needs its next_level.
void LevelManager::OnBattleEnd(bool win)
{
    MapRoomData.Reset();
    CurrentLevelFinished = true;
    CurrentWin = win;
    LevelTriggers.clear();
    PM->FinishMapLevel(win);
}

// Unlike a regular end, this leaves the level marked as unfinished and does not tell the player
// manager.
void LevelManager::OnManuallyStopBattle()
{
    MapRoomData.Reset();
    CurrentLevelFinished = false;
    CurrentWin = false;
    LevelTriggers.clear();
    Elapsed = 0;
}

void LevelManager::OnSceneClearEnd(bool win)
{
    // After a defeat only the hint is shown; the achievements are neither checked nor reset here.
    if (!win) {
        EventHub::I().NotifyOnShowBattleResultHintKey();
        return;
    }
    // The check comes before the reset so that it sees what the battle gathered.
    AchievementManager::I().CheckOnBattleCleared();
    AchievementManager::I().ResetOnBattleEnd();
    // An undecided outcome stops here just as a lost one does.
    if (CurrentWin != true)
        return;
    // With no level to follow, the run is marked as cleared and the final result announced.
    if (GameEnd()) {
        Player::I().Cleared = true;
        EventHub::I().NotifyBattleResult(true, true);
    } else if (CurrentLevelFinished) {
        EventHub::I().NotifyWaitForNextLevel();
    }
}

} // namespace Velmora
