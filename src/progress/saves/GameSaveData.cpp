#include "progress/saves/GameSaveData.h"

#include "data/CsvManager.h"
#include "data/rows/LevelRows.h"
#include "data/rows/LootRows.h"
#include "data/rows/NodeRows.h"
#include "framework/records/IReadableBuffer.h"
#include "framework/records/IWriteableBuffer.h"
#include "progress/Player.h"
#include "shell/GameVersion.h"

namespace Velmora {

namespace {

// Recovery repeats every purchase, so an absurd count would hang it.
constexpr int32_t MaxPurchaseCount = 100'000;
// Endless levels go on without end in the tables; at half a minute or more each, no run comes near this, and counting
// on from it cannot overflow.
constexpr int32_t MaxEndlessLevelCount = 100'000;

// The most levels that one chain of the level table holds, which is the most that a run that is not endless enters.
int32_t LongestLevelChain(const CsvManager& tables)
{
    const auto rows = static_cast<int32_t>(tables.CsvLevelDic.Size());
    int32_t longest = 0;
    for (const auto& [id, first] : tables.CsvLevelDic) {
        int32_t length = 1;
        // A chain that runs in a circle is cut off at the size of the table.
        for (const CsvLevel* row = first; row->next_level != 0 && length < rows; ++length) {
            row = tables.GetCsvLevel(row->next_level);
            if (!row)
                break;
        }
        longest = std::max(longest, length);
    }
    return longest;
}

Ref<GameSaveData>& CurrentRun()
{
    static auto* current = new Ref<GameSaveData>;
    return *current;
}

} // namespace

GameSaveData::GameSaveData() : BuildVersion(GameVersion::BuildVer) {}

GameSaveData* GameSaveData::GetData()
{
    return CurrentRun();
}

void GameSaveData::SetData(GameSaveData* data)
{
    CurrentRun() = data;
}

bool GameSaveData::ContinueValid()
{
    return CurrentRun() && !CurrentRun()->IsWon();
}

bool GameSaveData::IsWon() const
{
    return !EndlessMode && CurLevelFinished && Require(CsvManager::I().GetCsvLevel(LevelID)).next_level == 0;
}

std::optional<std::string> GameSaveData::FindDefect() const
{
    const CsvManager& tables = CsvManager::I();
    if (!PlayerGameData || !Drand || !BattleDrand || (EndlessMode && !EndlessLevelDrand) ||
        (DailyChanllenge && !DailyChallengeContent))
        return "a part of the run is missing";
    if (!tables.GetCsvCharacter(CharacterID))
        return fmt::format("there is no character {}", CharacterID);
    if (const auto difficulty = static_cast<int32_t>(PlayerGameData->Difficulty); !tables.GetCsvDifficulty(difficulty))
        return fmt::format("there is no difficulty {}", difficulty);
    if (EndlessMode && !tables.GetCsvEndlessLevel(CurEndlessLevelID))
        return fmt::format("there is no endless level {}", CurEndlessLevelID);
    if (!EndlessMode && !tables.GetCsvLevel(LevelID))
        return fmt::format("there is no level {}", LevelID);
    // The first level is entered before the run is first recorded.
    if (LevelCount < 1 || LevelCount > (EndlessMode ? MaxEndlessLevelCount : LongestLevelChain(tables)))
        return fmt::format("a run cannot have entered {} levels", LevelCount);

    if (DailyChanllenge)
        for (const int32_t id : {DailyChallengeContent->Buff, DailyChallengeContent->Debuff})
            if (id != 0 && !tables.GetCsvCharacterSkill(id))
                return fmt::format("there is no daily talent {}", id);

    // Cells are never spent below none nor gained past the cap, and the shop sells no more than a row's most.
    if (Cell < 0 || Cell > Player::MaxCell)
        return fmt::format("a run cannot hold {} cells", Cell);
    for (const auto& [id, count] : PurchasedData) {
        const CsvBattlePurchase* row = tables.GetCsvBattlePurchase(id);
        if (!row)
            return fmt::format("there is no purchase {}", id);
        if (count < 0 || count > std::min(row->MaxCount(), MaxPurchaseCount))
            return fmt::format("purchase {} was made {} times", id, count);
    }

    for (const Trees* trees : {&BrainDatas, &NodeInventoryDatas, &NodeComponentInventoryDatas})
        if (ListContains(*trees, nullptr))
            return "a node is missing";

    // Recovery does without any other node that the tables have lost.
    const auto isBrain = [&](const SkillNodeSaveData* head) {
        const CsvSkillNode* row = tables.GetCsvSkillNode(head->ID);
        return row && row->node_big_type == SkillBigNodeType::Brain;
    };
    if (std::ranges::none_of(BrainDatas, isBrain))
        return "the run has no brain";
    return std::nullopt;
}

void GameSaveData::Sync()
{
    BeginSync();
    if (IsWrite())
        W().Write(std::string(Version));
    else if (R().ReadString() != Version)
        Fail("Save data not compatible");

    SyncInt(CharacterID);
    SyncFloat(X);
    SyncFloat(Y);
    SyncObj(PlayerGameData);
    SyncInt(Cell);
    SyncInt(StoredCell);
    SyncDictII(PurchasedData);
    SyncObj(Drand);
    SyncObj(BattleDrand);
    SyncInt(LevelID);
    SyncInt(LevelCount);
    SyncListObj(BrainDatas);
    SyncListObj(NodeInventoryDatas);
    SyncListObj(NodeComponentInventoryDatas);
    SyncBool(CurLevelFinished);
    SyncInt(PassLevelSkillNodeSelectChance);
    SyncInt(LevelUpSkillNodeSelectChance);
    SyncListObj(AllNodeDatas);
    SyncInt(Exp);
    SyncInt(Lv);
    SyncString(BuildVersion);
    SyncBool(EndlessMode);
    SyncInt(CurEndlessLevelID);
    SyncObj(EndlessLevelDrand);
    SyncBool(SummaryPhase);
    SyncBool(FunMode);
    SyncListInt(FunModeBannedOrgans);
    SyncBool(DailyChanllenge);
    SyncObj(DailyChallengeContent);
    SyncBool(NewComponentTip);
    EndSync();
}

} // namespace Velmora
