#pragma once

#include "framework/random/DRandom.h"
#include "progress/PlayerGameData.h"
#include "progress/daily/DailyChallengeContent.h"
#include "progress/saves/SkillNodeSaveData.h"

namespace Velmora {

class Player;

// The stored form of the run in progress. Hit points, shells and the reroll count are not part of it: a continued run
// has them as a new one does.
class GameSaveData final : public Object, public SerializableData {
public:
    using Trees = std::vector<Ref<SkillNodeSaveData>>;

    static constexpr const char* Version = "Akali";

    GameSaveData();

    // The run save in memory, or none when no run is in progress.
    static GameSaveData* GetData();
    static void SetData(GameSaveData* data);
    // Makes a new record of the player the run save.
    static void RecordPlayer(Player& p);
    // Recovers the run save, which must exist.
    static Player& RecoverToPlayer();
    // Whether there is a run save with something left to play.
    static bool ContinueValid();

    std::string BuildVersion;
    int32_t CharacterID = 0;
    float X = 0;
    float Y = 0;
    std::optional<Velmora::PlayerGameData> PlayerGameData;
    int32_t Cell = 0;
    int32_t StoredCell = 0;
    int32_t Exp = 0;
    int32_t Lv = 1;
    bool CurLevelFinished = false;
    int32_t LevelUpSkillNodeSelectChance = 0;
    int32_t PassLevelSkillNodeSelectChance = 0;
    OrderedMap<int32_t, int32_t> PurchasedData;
    std::optional<DRandom> Drand;
    std::optional<DRandom> BattleDrand;
    int32_t LevelCount = 0;
    int32_t LevelID = 0;
    bool EndlessMode = false;
    int32_t CurEndlessLevelID = -1;
    std::optional<DRandom> EndlessLevelDrand;
    bool SummaryPhase = false;
    bool FunMode = false;
    std::optional<std::vector<int32_t>> FunModeBannedOrgans;
    bool DailyChanllenge = false;
    std::optional<Velmora::DailyChallengeContent> DailyChallengeContent;
    Trees AllNodeDatas; // for bug reports; recovery does not read it, nor X and Y
    Trees BrainDatas;
    Trees NodeInventoryDatas;
    Trees NodeComponentInventoryDatas;
    bool NewComponentTip = false;

    // Fills this record, and adds the time played since the last recording to the player's.
    GameSaveData& Record(Player& p);
    // Rebuilds the player and makes it the current one.
    Player& Recover() const;
    // Why this run cannot be played with the present tables; none when it can.
    std::optional<std::string> FindDefect() const;

protected:
    void Sync() override;

private:
    // Whether the last level of the run has been won.
    bool IsWon() const;
};

} // namespace Velmora
