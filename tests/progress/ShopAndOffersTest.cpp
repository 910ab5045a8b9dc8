/*
 * Checks the economy between levels: which organs are offered, what rerolls and shop purchases
 * cost, and when they are refused. The fixture replaces the odds with a tiny table, so that each
 * expected id can be worked out by hand. Offers come from RandomManager and draw on the player's
 * own random generator, while prices and purchases go through PlayerManager, which changes the
 * player's cells and purchase counts.
 */
#include "ProgressTest.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/LootRows.h"
#include "data/rows/NodeRows.h"
#include "data/rows/WeightRows.h"
#include "nodegraph/BrainNode.h"
#include "progress/PlayerManager.h"
#include "progress/RandomManager.h"
#include "progress/saves/GameData.h"

namespace Velmora {
namespace {

// Three organs of equal weight, each with one trigger node for each rarity, whose id is organ * 10 + rarity. The
// character prefers organ 4 and rejects organ 6; organ 8 is locked.
class ShopAndOffersTest : public ProgressTest {
protected:
    ShopAndOffersTest()
    {
        for (const int32_t organ : {4, 6, 8}) {
            CsvWeightSkillOrgan& odds = AddRow(tables.CsvWeightSkillOrganDic, organ);
            odds.organ_type = organ;
            odds.weight = 100;
            odds.need_unlock = organ == 8;
            CsvWeightSkillNode& family = AddRow(tables.CsvWeightSkillNodeDic, organ);
            family.node_type = organ;
            family.weight = 1;
            for (int32_t rarity = 1; rarity <= 3; ++rarity) {
                CsvSkillNode& node = AddRow(tables.CsvSkillNodesDic, organ * 10 + rarity);
                node.script_name = "AttackTriggerNode";
                node.node_big_type = SkillBigNodeType::Trigger;
                node.node_type = organ;
                family.QualityDic.Add(SkillNodeRarity{rarity}, node.id);
            }
        }
        tables.CsvCharacterDic.Edit(1).prefer_node_type = "4";
        tables.CsvCharacterDic.Edit(1).reject_node_type = "6";
        tables.CsvWeightLevelRelatedDic.Edit(1).low = 10;
        tables.CsvWeightLevelRelatedDic.Edit(1).reroll_cost = 20;
        AddRow(tables.CsvWeightLevelRelatedDic, 4).low = 10;
        player->PlayerGameData.GameType = GameType::Standard;
    }

    // Returns the distinct ids among the drawn nodes, sorted. With 60 draws from so few organs, a
    // possible id is all but certain to turn up, so the result can be read as the full set of what
    // may be offered.
    std::vector<int32_t> Offered(int32_t count, int32_t rarityUP = 0)
    {
        std::vector<int32_t> ids;
        for (const Ref<SkillNode>& node : RandomManager::I().GetRandomSkillNode(*player, count, rarityUP))
            if (!ListContains(ids, node->ID))
                ids.push_back(node->ID);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    PlayerManager& economy = PlayerManager::I();
    // Filled with the cause of a refusal; the tests read it only after a call that returned false.
    std::string reason;
};

TEST_F(ShopAndOffersTest, LevelModeAndUnlocksDecideWhatIsOffered)
{
    using testing::ElementsAre;
    // An id is organ * 10 + rarity, so 41 is the preferred organ at the lowest rarity. The
    // rejected organ 6 and the locked organ 8 are both missing here.
    EXPECT_THAT(Offered(60), ElementsAre(41));
    player->CurLevelCount = 4;
    // At level count 4 the rejected organ 6 appears too, and the raise of 1 turns rarity 1 into 2.
    EXPECT_THAT(Offered(60, 1), ElementsAre(42, 62));
    // The purchases now raise the rarity without the argument, and the daily challenge lets in the
    // locked organ 8.
    player->PurchasedData.Set(static_cast<int32_t>(PurchaseType::SkillNodeRarityIncrease), 20);
    player->DailyChallenge = true;
    EXPECT_THAT(Offered(60), ElementsAre(42, 62, 82));
    // Fun mode drops the banned organ 4 and also organ 8, although the daily flag is still set.
    // The raises from the purchases and the argument together stop at rarity 3, the highest.
    player->FunMode = true;
    player->FunModeBannedOrgans = {{4}};
    EXPECT_THAT(Offered(60, 2), ElementsAre(63));
}

TEST_F(ShopAndOffersTest, AnOfferDrawsOrganRarityBonusAndSeedInThatOrder)
{
    player->CurLevelCount = 4;
    for (int round = 0; round < 20; ++round) {
        // Both organs are new and unconnectable (75), and the only offer is the last, which favours organ 4 (112).
        DRandom twin = player->DRandom;
        // Of the 187 possible numbers, those below 112 pick organ 4 and the other 75 pick organ 6.
        // The twin is a copy, so drawing from it does not move the player's generator.
        const int32_t id = twin.Next(0, 112 + 75) < 112 ? 41 : 61;
        // The results of these two draws are not needed, but they must be made: without them the
        // twin would give another seed than the offer.
        twin.Next(0, 10);
        twin.Next10000();
        const int32_t seed = twin.Next();
        const Ref<SkillNode> node = RandomManager::I().GetRandomSkillNode(*player, 1, 0).at(0);
        EXPECT_EQ(std::pair(node->ID, node->RandomSeed), std::pair(id, seed));
    }
}

TEST_F(ShopAndOffersTest, RerollsGetDearerOnlyOnHardDifficulties)
{
    player->CurLevelRollCount = 6;
    player->PlayerGameData.Difficulty = Difficulty::Three;
    // Six rerolls have been made, yet on this difficulty the price is still the table's 20.
    EXPECT_EQ(economy.GetRerollLevelUpRewardCost(), 20);
    player->PlayerGameData.Difficulty = Difficulty::Daily;
    player->RerollAddScale = 0.5f;
    EXPECT_EQ(economy.GetRerollLevelUpRewardCost(), 90);
    // A fixed cost replaces the computed 90. The first reroll takes 7 of the 13 cells; the 6 left
    // do not pay for a second, which fails without taking any.
    player->FixedRollCost = 7;
    player->Cell = 13;
    PlayerManager::Nodes nodes;
    EXPECT_TRUE(economy.RerollLevelUpReward(nodes, reason));
    EXPECT_EQ(nodes.size(), 3U);
    EXPECT_FALSE(economy.RerollLevelUpReward(nodes, reason));
    EXPECT_EQ(std::pair(player->Cell, reason), std::pair(6, std::string("lackofcell")));
}

TEST_F(ShopAndOffersTest, PricesRiseAndTheLimitIsCheckedBeforeThePurse)
{
    // The map holds how often each offer was bought: offer 1 twice and offer 5 four times.
    player->PurchasedData = {{1, 2}, {5, 4}};
    EXPECT_EQ(economy.GetPurchaseCost(*player, 1), 160);

    // With a limit of 1 not yet reached, the empty purse is what refuses the first try. After one
    // purchase the limit refuses the next.
    tables.CsvBattlePurchaseDic.Edit(8).max = 1;
    EXPECT_FALSE(economy.PurchaseInShop(*player, 8, reason));
    EXPECT_EQ(reason, "lackofcell");
    player->Cell = 100;
    EXPECT_TRUE(economy.PurchaseInShop(*player, 8, reason));
    EXPECT_FALSE(economy.PurchaseInShop(*player, 8, reason));
    EXPECT_EQ(reason, "maxcount");
    EXPECT_FLOAT_EQ(player->ExtraSpeedAddScale, 0.05f);
}

TEST_F(ShopAndOffersTest, AnEndlesslyBoughtOfferNeverTurnsFree)
{
    // Offer 1 has no limit. Its price would wrap round to below zero, and the purchase would pay the buyer.
    player->PurchasedData = {{1, 50'000'000}, {5, 2}};
    player->Cell = 1000;
    // A 32-bit price ends at 2,147,483,647, so the sum must be held near that end and stay
    // positive. The refusal then leaves the 1000 cells untouched.
    EXPECT_GT(economy.GetPurchaseCost(*player, 1), 1'700'000'000);
    EXPECT_FALSE(economy.PurchaseInShop(*player, 1, reason));
    EXPECT_EQ(std::pair(player->Cell, reason), std::pair(1000, std::string("lackofcell")));
}

} // namespace
} // namespace Velmora
