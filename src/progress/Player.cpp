#include "progress/Player.h"

#include "actors/ActorManager.h"
#include "data/CsvManager.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/LevelRows.h"
#include "data/rows/LootRows.h"
#include "shell/EventHub.h"

namespace Velmora {

namespace {

constexpr int32_t HardRerollSurcharge = 10;
constexpr int32_t MaxSurchargedRerolls = 4;

Ref<Player>& Current()
{
    // Never deleted, so no static destructor releases the player at exit; only SetPlayer and
    // Forget let go of it.
    static auto* current = new Ref<Player>;
    return *current;
}

} // namespace

Player& Player::I()
{
    if (!Current())
        Fail("no run is in progress");
    return *Current();
}

Player* Player::GetPlayer()
{
    return Current();
}

void Player::SetPlayer(Player* player)
{
    // The skills are cleared while Current still holds the player, since the assignment below may
    // drop the last reference to it.
    if (player)
        player->SkillPotionCacheDic.Clear();
    else if (Current())
        ActorManager::I().ClearAllSkills(*Current());
    Current() = player;
}

void Player::Forget()
{
    Current().Reset();
}

const CsvCharacter& Player::Character() const
{
    const CsvCharacter* row = CsvManager::I().GetCsvCharacter(CharacterID);
    if (!row)
        Fail("there is no character {}", CharacterID);
    return *row;
}

void Player::AddCell(int32_t num)
{
    // The sum stops at MaxCell: 99,999,990 plus 20 gives 99,999,999.
    Cell = std::min(SaturatingAdd(Cell, std::min(num, MaxCell)), MaxCell);
}

void Player::AddRemainedCell(int32_t num)
{
    RemainedCell = SaturatingAdd(RemainedCell, num);
}

void Player::LootCell(int32_t num)
{
    // 64 bits hold the difference of any two int32_t values, so an extreme `num` saturates instead
    // of wrapping.
    RemainedCell = Saturate(int64_t{RemainedCell} - num);
}

void Player::AddStoredCell(int32_t num)
{
    StoredCell = SaturatingAdd(StoredCell, num);
}

void Player::AddTechPoint(int32_t num)
{
    TechPoint = SaturatingAdd(TechPoint, num);
}

void Player::PurchaseInShop(int32_t id)
{
    ++PurchasedData.GetOrAdd(id);
}

int32_t Player::GetPurchasedCount(int32_t id) const
{
    return PurchasedData.GetOr(id);
}

int32_t Player::GetPurchasedValue(PurchaseType type) const
{
    for (const auto& [id, count] : PurchasedData) {
        const CsvBattlePurchase& row = Require(CsvManager::I().GetCsvBattlePurchase(id));
        if (row.PurchaseType() == type)
            return row.ValueOnCount(count);
    }
    return 0;
}

void Player::EnterLevel(const CsvLevel& csv, bool newLevel)
{
    CurCsvLevel = &csv;
    CurLevelFinished = false;
    CurLevelID = csv.tid;
    if (newLevel)
        ++CurLevelCount;
}

void Player::EnterEndlessLevel(const CsvLevel& csv, bool newLevel)
{
    EndlessMode = true;
    CurLevelFinished = false;
    CurEndlessLevelID = Require(csv.relatedEndlessLevel).id;
    // Every entry draws a number from EndlessLevelDrand, even when `newLevel` is false, and that
    // number starts the level's own enemy generator. EndlessLevelDrand must therefore be set
    // before the first endless level.
    EndlessEnemyDrand.emplace(Require(EndlessLevelDrand).Next());
    CurCsvLevel = &csv;
    if (newLevel)
        ++CurLevelCount;
}

void Player::FinishLevel(bool win)
{
    CurLevelFinished = win;
    if (EndlessMode)
        EndlessEnemyDrand.reset();
}

bool Player::CountsAsCleared() const
{
    // Level 15 once won gives 15 - 1 + 1 = 15 and counts; level 15 still being fought gives 14 and
    // does not.
    return Cleared || (EndlessMode && CurFinishedLevelCount() >= EndlessBasicLevelCount);
}

int32_t Player::GetCurLevelDifficutyRollCostAdd() const
{
    if (PlayerGameData.Difficulty <= Difficulty::Three)
        return 0;
    // After 2 rerolls this adds 20 cells, and from 4 rerolls on it stays at 40.
    return HardRerollSurcharge * std::min(CurLevelRollCount, MaxSurchargedRerolls);
}

int32_t Player::GetBrainNodeLimit(BrainNode& brain) const
{
    int32_t change = 0;
    // Listeners alter `change` through the reference, so the limit can differ from call to call. A
    // base of 5 with 2 bought and a change of -10 comes to -3, which is returned as 0.
    EventHub::I().NotifyOnDlgBrainCapacityChange(brain, change);
    const int64_t limit = int64_t{Character().node_limit} + GetPurchasedValue(PurchaseType::BrainNodeIncrease) + change;
    return std::max(Saturate(limit), 0);
}

void Player::Sync()
{
    Actor::Sync();
    BeginSync();
    EndSync();
}

} // namespace Velmora
