/*
 * Drives the achievement manager with statistics, kills, purchases and ends of runs, and checks
 * which achievements finish and when. Finished ids gather in the player's game data, from which
 * Earned takes them out, so each expectation covers only what happened since the one before.
 * Tables, player and manager are shared by the steps of a test, hence the order of those steps
 * matters. The last tests follow a finished achievement onward to its rewards and to the report
 * sent to the backend.
 */
#include "ProgressTest.h"
#include "data/rows/ActorRows.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/LootRows.h"
#include "data/rows/MetaRows.h"
#include "progress/achievements/AchievementManager.h"
#include "progress/publisher/PublisherLogInCheck.h"
#include "progress/saves/GameData.h"
#include "shell/EventHub.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

class AchievementsTest : public ProgressTest {
protected:
    // Starts an account whose table holds these kinds.
    void Offer(const Names& scripts)
    {
        // Ids are given from 1 in the order of the scripts, so the seventh script offered is
        // achievement 7.
        tables.CsvAchievementDic = {};
        for (const std::string& script : scripts)
            AddAchievement(SizeOf(tables.CsvAchievementDic.Keys()) + 1, script);
        // New data comes after the rows are in place, and totals reached under an earlier Offer do
        // not carry over.
        manager.SetData(&Make<AchievementData>()->Init());
    }

    // Those finished since the last call.
    Names Earned()
    {
        Names names;
        // The exchange leaves an empty list behind, so no id is returned twice.
        for (const int32_t id : std::exchange(player->PlayerGameData.Achievements, {}))
            names.push_back(tables.CsvAchievementDic.At(id).script);
        return names;
    }

    // Ends a won run through the event hub instead of calling the manager. CharacterID, Difficulty
    // and Cleared keep these values afterwards.
    Names Clear(int32_t character, Difficulty difficulty)
    {
        player->CharacterID = character;
        player->PlayerGameData.Difficulty = difficulty;
        player->Cleared = true;
        EventHub::I().NotifyGameEnd(*player);
        return Earned();
    }

    AchievementManager& manager = AchievementManager::I();
};

TEST_F(AchievementsTest, TotalsFinishExactlyAtTheirGoal)
{
    for (const auto& [script, type, goal] : {std::tuple{"Conquerer", DataStatType::MonsterKilled, 5000},
                                             {"LastStand", DataStatType::MonsterKilled, 20000},
                                             {"Slayer", DataStatType::MonsterKilled, 50000},
                                             {"Overwhelming", DataStatType::LootCell, 2000}}) {
        Offer({script});
        // A different statistic at its maximum must not move this total.
        manager.AddDataStatValue(DataStatType::BossKilled, IntMax);
        manager.AddDataStatValue(type, goal - 1);
        EXPECT_THAT(Earned(), IsEmpty());
        manager.AddDataStatValue(type, 1);
        // The goal is already reached, so this must neither finish the achievement again nor
        // overflow: 5000 + IntMax has to stop at IntMax.
        manager.AddDataStatValue(type, IntMax);
        EXPECT_THAT(Earned(), ElementsAre(script));
        EXPECT_EQ(manager.GetAchievement(1)->StatValue(), IntMax);
    }
}

TEST_F(AchievementsTest, ClearsCountByCharacterAndDifficulty)
{
    Offer({"Rookie", "Wisdom", "Photosynthesis", "ResearchComplete", "MasterReseacher", "Versatility", "Masterpiece"});
    EXPECT_THAT(Clear(1, Difficulty::Zero), IsEmpty());
    EXPECT_THAT(Clear(2, Difficulty::One), ElementsAre("Wisdom", "ResearchComplete"));
    EXPECT_THAT(Clear(2, Difficulty::Five), ElementsAre("MasterReseacher"));
    EXPECT_THAT(Clear(3, Difficulty::Five), ElementsAre("Photosynthesis"));
    // Versatility arrives once characters 2, 3 and 1 have each won above Zero; the win at Zero
    // earned nothing. ElementsAre also fixes the order of finishing.
    EXPECT_THAT(Clear(1, Difficulty::Four), ElementsAre("Versatility", "Rookie"));
    // Achievement 7 is Masterpiece. Characters 2 and 3 have won at Five, while the win at Four
    // just before adds nothing, so one more character is needed.
    EXPECT_EQ(manager.GetAchievement(7)->StatValue(), 2);
    EXPECT_THAT(Clear(1, Difficulty::Five), ElementsAre("Masterpiece"));
    EXPECT_EQ(CharacterData::GetData(1)->ClearMax, Difficulty::Five);
}

TEST_F(AchievementsTest, EndlessRunsCountByTheirFinishedLevels)
{
    Offer({"Rookie", "WheelofLife", "LongJourney"});
    player->EndlessMode = true;
    player->PlayerGameData.Difficulty = Difficulty::One;
    for (const auto& [finished, earned] :
         {std::pair{14, Names{}}, {15, {"Rookie"}}, {24, {}}, {25, {"WheelofLife"}}, {35, {"LongJourney"}}}) {
        // The current level is not finished yet, so 15 finished levels mean that level 16 is being
        // played.
        player->CurLevelCount = finished + 1;
        EventHub::I().NotifyGameEnd(*player);
        EXPECT_EQ(Earned(), earned) << finished;
        EXPECT_EQ(CharacterData::GetData(1)->Cleared, finished >= 15);
    }
}

TEST_F(AchievementsTest, KillsAndBattles)
{
    Offer({"Imprisonment", "Pacifism", "Heartquake"});
    AddRow(tables.CsvActorDic, 1).monstertype = MonsterType::Elite;
    AddRow(tables.CsvActorDic, 2).monstertype = MonsterType::EpicBoss;
    manager.CheckOnMonsterKill(1);
    manager.CheckOnBossKill(2);
    // This battle had kills in it, so clearing it does not earn Pacifism. After the reset below, a
    // battle cleared without one does.
    manager.CheckOnBattleCleared();
    EXPECT_THAT(Earned(), IsEmpty());

    manager.ResetOnBattleStart();
    manager.CheckOnBattleCleared();
    // Actor 2 now goes through both kill checks with a single HP left, unlike in the first battle.
    player->HP = 1;
    manager.CheckOnMonsterKill(2);
    manager.CheckOnBossKill(2);
    EXPECT_THAT(Earned(), ElementsAre("Pacifism", "Imprisonment", "Heartquake"));
}

TEST_F(AchievementsTest, OnlyPurchasesWithALimitCanBeMaxed)
{
    Offer({"Legendary"});
    tables.CsvCharacterDic.Edit(1).purchase = {1, 2, 3, 4, 5, 6};
    // Purchases 4 and 5 are not enough, and the third one with a limit completes the set.
    // Purchases 1 to 3 are never bought and do not stand in the way.
    for (const int32_t id : {4, 5, 6}) {
        EXPECT_THAT(Earned(), IsEmpty());
        tables.CsvBattlePurchaseDic.Edit(id).max = 1;
        player->PurchaseInShop(id);
        manager.CheckOnBattlePurchase(id);
    }
    EXPECT_THAT(Earned(), ElementsAre("Legendary"));
}

TEST_F(AchievementsTest, FunAndDailyRunsCountForNothing)
{
    // Each flag is cleared again at the end of its round, so the second round tests the daily run
    // alone.
    for (bool* mode : {&player->FunMode, &player->DailyChallenge}) {
        *mode = true;
        // In an ordinary run this amount finishes Conquerer.
        manager.AddDataStatValue(DataStatType::MonsterKilled, 5000);
        EXPECT_THAT(Clear(1, player->FunMode ? Difficulty::One : Difficulty::Daily), IsEmpty());
        *mode = false;
    }
    EXPECT_EQ(manager.GetAchievement(1)->StatValue(), 0);
    EXPECT_FALSE(CharacterData::GetData(1)->Cleared);
}

TEST_F(AchievementsTest, RewardsWaitForTheEndOfTheRun)
{
    for (int32_t type = 1; type <= 7; ++type) {
        CsvAchievementReward& reward = AddRow(tables.CsvAchievementRewardDic, type);
        reward.type = AchievementReward{type};
        // The values differ by type, so a reward given to the wrong list is noticed: type 1
        // unlocks character 2, type 2 organ 3, type 3 difficulty 4 and type 4 endless difficulty
        // 5.
        reward.value = type + 1;
    }
    // No row was added for reward 99, and it must not keep the other seven from being given.
    AddAchievement(1, "Conquerer", {1, 2, 3, 4, 5, 6, 7, 99});
    AddAchievement(2, "Rookie", {1});
    manager.AddDataStatValue(DataStatType::MonsterKilled, 5000);
    const GameData& account = GameData::I();
    // The goal was reached on the line above, yet nothing is handed out before the run ends and
    // TryGetReward is called.
    EXPECT_FALSE(account.IsCharacterUnlocked(2));

    Clear(1, Difficulty::One);
    manager.TryGetReward();
    EXPECT_TRUE(account.IsCharacterUnlocked(2) && account.FunModeUnlocked && account.DailyChallengeUnlocked);
    EXPECT_THAT(account.OrganUnlocked, ElementsAre(3));
    EXPECT_THAT(account.DifficultyUnlocked, ElementsAre(4));
    EXPECT_THAT(account.EndlessDifficultyUnlocked, ElementsAre(5));
    EXPECT_THAT(account.EndlessReservePoints, ElementsAre(1));
    EXPECT_FALSE(manager.GetAchievement(1)->PreFinished);
    EXPECT_TRUE(manager.GetAchievement(2)->PreFinished) << "its only reward was owned already";
}

TEST_F(AchievementsTest, AFailedReportIsTriedOnceMore)
{
    LogIn("");
    Backend().SetFault(Online::Call::ReachAchievement, Online::Fault::Fail());
    manager.FinishAchievement(*manager.GetAchievement(1));
    // Both tries for the first achievement fall within this time and fail, so it does not arrive
    // later.
    Pass(1);
    manager.FinishAchievement(*manager.GetAchievement(2));
    // Lifted between the second achievement's failed report and its repetition, so Rookie gets
    // through.
    Backend().SetFault(Online::Call::ReachAchievement, {});
    Pass(1);
    EXPECT_THAT(Backend().Backend().ReachedAchievements(PublisherLogInCheck::CurPublisherID), ElementsAre("Rookie"));
}

} // namespace
} // namespace Velmora
