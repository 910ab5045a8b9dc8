/*
 * Keeps the current run in step with the game's events and moves it between memory and its file.
 * Recording changes memory only, and SaveData writes the result out, whereas Clear drops both the
 * record and the file. Load accepts a run only after FindDefect has passed it, and RecoverPlayer
 * can then build the player from it.
 */
#include "progress/saves/GameSaveManager.h"

#include "base/Files.h"
#include "data/rows/LevelRows.h"
#include "progress/Player.h"
#include "progress/achievements/AchievementManager.h"
#include "progress/saves/GameSaveData.h"
#include "progress/saves/SaveFiles.h"
#include "shell/EventHub.h"

#include <cstdio>

namespace Velmora {

namespace {

Weak<GameSaveManager> theSaveManager;

} // namespace

GameSaveManager& GameSaveManager::I()
{
    return Require(theSaveManager);
}

std::string GameSaveManager::PlayerID()
{
    return SaveFiles::PlayerID();
}

std::string GameSaveManager::SavePath()
{
    return SaveFiles::PathOf("_save");
}

void GameSaveManager::Init()
{
    Component::Init();
    theSaveManager = this;
    EventHub& hub = EventHub::I();
    hub.OnCreateNewGame += Handler(this, &GameSaveManager::OnCreateNewGame);
    hub.OnBattleEndWithLevel += Handler(this, &GameSaveManager::OnBattleEndWithLevel);
    hub.OnGameEnd += Handler(this, &GameSaveManager::OnGameEnd);
}

void GameSaveManager::Load()
{
    const std::string path = SavePath();
    const bool exists = FileExists(path);
    Log::Info("存档路径{0},是否存在  {1}", path, exists);

    // Declared outside the try block because SetAside needs the raw bytes after decoding is over.
    Bytes bytes;
    Ref<GameSaveData> run;
    try {
        if (exists) {
            bytes = ReadFile(path);
            run = SaveFiles::Decode<GameSaveData>(bytes);
        }
    } catch (const std::exception& error) {
        Log::Error("Load game save data error due to: {}", error.what());
    }
    // A failed decode leaves run null and skips this check. A run with a defect is set aside with
    // the reason and from then on treated as no run.
    if (const std::optional<std::string> defect = run ? run->FindDefect() : std::nullopt) {
        SaveFiles::SetAside(path, bytes, *defect);
        run = nullptr;
    }

    GameSaveData::SetData(run);
    if (!run)
        AchievementManager::I().TryGetReward();
}

void GameSaveManager::SaveData()
{
    if (GameSaveData* run = GameSaveData::GetData())
        WriteFileAtomic(SavePath(), SaveFiles::Encode(*run));
}

void GameSaveManager::Clear()
{
    GameSaveData::SetData(nullptr);
    std::remove(SavePath().c_str());
}

void GameSaveManager::RecordPlayer()
{
    GameSaveData::RecordPlayer(Player::I());
}

Player& GameSaveManager::RecoverPlayer()
{
    return GameSaveData::RecoverToPlayer();
}

void GameSaveManager::OnCreateNewGame(Player&)
{
    Clear();
    RecordPlayer();
}

void GameSaveManager::OnBattleEndWithLevel(bool win)
{
    // A next_level of 0 marks the last level, after which nothing is left to continue. A lost
    // battle leaves the previous record as it was.
    if (win && Require(Player::I().CurCsvLevel).next_level != 0)
        RecordPlayer();
}

void GameSaveManager::OnGameEnd(Player&)
{
    Clear();
}

} // namespace Velmora
