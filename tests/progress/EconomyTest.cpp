/*
 * Checks the sums and draws behind cells, shells, experience, run types and organ drops by calling
 * the managers on the fixture's player and reading the outcome there. Purchases are mostly given
 * by setting their counts. Where draws matter, a copy of the player's generator advances beside it
 * and shows both the outcome and how many numbers were taken.
 */
#include "ProgressTest.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/LootRows.h"
#include "data/rows/WeightRows.h"
#include "progress/PlayerManager.h"
#include "progress/RandomManager.h"
#include "progress/saves/GameData.h"
#include "shell/EventHub.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

class EconomyTest : public ProgressTest {
protected:
    // Each one bought is worth 5 %.
    void Own(PurchaseType type, int32_t count) { player->PurchasedData.Set(static_cast<int32_t>(type), count); }

    PlayerManager& economy = PlayerManager::I();
};

TEST_F(EconomyTest, CellGainsAreScaledInSinglePrecisionAndCapped)
{
    struct Case {
        int32_t bonuses, held, gain, expected;
    };
    // Three bonuses make 10 * 1.15 = 11.5, cut to 11. 100 * 1.05 gives 104, because 1.05 as a
    // float lies just below that value. 16777217 is 2^24 + 1, which a float cannot hold. Doubling
    // IntMax no longer fits an int32_t, yet must still end at the cap.
    for (const Case& c : {Case{0, 0, 10, 10},
                          {3, 0, 10, 11},
                          {1, 0, 100, 104},
                          {0, 0, 16777217, 16777216},
                          {0, 99'999'990, 20, Player::MaxCell},
                          {20, 5, IntMax, Player::MaxCell}}) {
        Own(PurchaseType::GainCellNumIncrease, c.bonuses);
        player->Cell = c.held;
        economy.AddCell(*player, c.gain);
        EXPECT_EQ(player->Cell, c.expected) << c.gain;
    }
}

TEST_F(EconomyTest, LootAlwaysDrawsAndPaysStoredCellsAgainstTheDoubledAmount)
{
    DRandom twin = player->DRandom;
    player->RemainedCell = 20;
    player->StoredCell = 25;
    economy.LootCell(*player, 7);
    EXPECT_EQ(std::tuple(player->Cell, player->StoredCell, player->RemainedCell), std::tuple(14, 18, 13));
    // The first loot took one number although no copy had been bought.
    twin.Next10000();
    EXPECT_EQ(player->DRandom.Next(), twin.Next());

    Own(PurchaseType::LootCellCopy, 20);
    Own(PurchaseType::GainCellNumIncrease, 10);
    economy.LootCell(*player, 10);
    // Twenty purchases make the copy certain, so 10 counts as 20 and the store pays its last 18
    // against that. Both are raised by half, to 30 and 27. The remainder falls by the undoubled
    // 10.
    EXPECT_EQ(std::tuple(player->Cell, player->StoredCell, player->RemainedCell), std::tuple(14 + 30 + 27, 0, 3));
}

TEST_F(EconomyTest, OnlyTheFirstBoughtIdOfATypeCounts)
{
    CsvBattlePurchase& other = AddRow(tables.CsvBattlePurchaseDic, 900);
    other.type = static_cast<int32_t>(PurchaseType::CritIncrease);
    other.value = 7;
    player->PurchaseInShop(900);
    Own(PurchaseType::CritIncrease, 2);
    player->PurchaseInShop(900);
    // Id 900 was bought first, so its two purchases count 7 each, and the two worth 500 under the
    // other id add nothing.
    EXPECT_EQ(player->GetPurchasedValue(PurchaseType::CritIncrease), 14);
}

TEST_F(EconomyTest, ExperienceCanRaiseSeveralLevelsAndStopsAtTheEndOfTheTable)
{
    for (int32_t level = 1; level <= 3; ++level)
        AddRow(tables.CsvLvExpDic, level).exp = level * 10;
    economy.GetExp(20);
    // The rows hold totals, not steps: 20 passes 10 and also reaches 20, which makes two levels
    // with a choice for each.
    EXPECT_EQ(std::tuple(player->Level, player->LevelUpSkillNodeSelectChance), std::tuple(3, 2));
    economy.GetExp(IntMax);
    EXPECT_EQ(std::tuple(player->Level, player->Exp), std::tuple(4, IntMax));
    EXPECT_TRUE(economy.CheckLevelMax());
}

TEST_F(EconomyTest, ShellsReportTheRealGainButTheRequestedLoss)
{
    std::vector<int> heard;
    const Ref<Player> listener = Make<Player>();
    EventHub::I().OnPlayerAddShell.Add(listener, [&](int shell) { heard.push_back(shell); });
    EventHub::I().OnPlayerLoseShell.Add(listener, [&](int shell) { heard.push_back(-shell); });
    player->MaxHP = 10;
    player->Shell = 8;
    economy.AddShell(5);
    economy.AddShell(1);
    economy.LoseShell(17);
    // From 8 of 10 there is room for 2; the second gain finds none and is not reported.
    EXPECT_THAT(heard, ElementsAre(2, -17));
    EXPECT_EQ(player->Shell, 0);
}

TEST_F(EconomyTest, ATemporaryShellWaitsForThoseBeforeIt)
{
    economy.AddTempShell(1, 3000);
    economy.AddTempShell(2, 1000);
    // The second shell's 1000 ms are long over, but it is held until the first one goes, which
    // takes more than 3000 ms.
    economy.OnUpdate(3);
    EXPECT_EQ(player->TempShell(), 3);
    economy.OnUpdate(0.01f);
    EXPECT_EQ(player->TempShell(), 0);
}

TEST_F(EconomyTest, TwoPunishingRunsNeverFollowEachOther)
{
    AddRow(tables.CsvWeightGameTypeDic, 3).weight = 1;
    AddRow(tables.CsvWeightGameTypeDic, 4).weight = 1'000'000;
    std::vector<GameType> types;
    for (int run = 0; run < 3; ++run) {
        RandomManager::I().RandomGameType(*player);
        types.push_back(player->PlayerGameData.GameType);
    }
    // Type 4 outweighs type 3 a million to one, so Standard in the middle shows that a punishing
    // run rules out the next.
    EXPECT_THAT(types, ElementsAre(GameType::Punish, GameType::Standard, GameType::Punish));
}

TEST_F(EconomyTest, TheDropCheckAddsThePurchaseAndAlwaysDrawsOnce)
{
    tables.CsvWeightLevelRelatedDic.Edit(1).elite = 3000;
    DRandom twin = player->DRandom;
    for (int kill = 0; kill < 100; ++kill) {
        Own(PurchaseType::SkillNodeDropIncrease, kill % 3);
        const bool elite = kill % 2;
        // Kill 5 is an elite with two purchases, so its chance is 3000 + 1000 in 10000. Kill 0 has
        // no chance and still takes a number.
        const bool expected = twin.Next10000() < (elite ? 3000 : 0) + kill % 3 * 500;
        EXPECT_EQ(RandomManager::I().CheckSkillNodeDrop(*player, elite ? MonsterType::Elite : MonsterType::Default),
                  expected);
    }
}

} // namespace
} // namespace Velmora
