#pragma once

#include "framework/core/Component.h"
#include "shell/Prelude.h"

namespace Velmora {

class Player;

// Keeps the run save in memory up to date: it records the player when a run starts and after each won level that has a
// successor, and drops the record when the run ends. PublisherCloudManager takes it to storage.
class GameSaveManager final : public Component {
public:
    static GameSaveManager& I();
    // The logged-in user's id, or "default".
    static std::string PlayerID();
    static std::string SavePath();

    void Init() override;

    // Reads the run-save file. When it holds no run, pending achievement rewards are handed out.
    void Load();
    // Writes the run save, if there is one, to the run-save file.
    void SaveData();
    void Clear();

    void RecordPlayer();
    // Rebuilds the saved run's player and makes it the current one.
    Player& RecoverPlayer();

    void OnCreateNewGame(Player& p);
    void OnBattleEndWithLevel(bool win);
    void OnGameEnd(Player& p);
};

} // namespace Velmora
