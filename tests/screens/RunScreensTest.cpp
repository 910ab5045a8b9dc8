#include "data/rows/NodeRows.h"
#include "drive/Script.h"
#include "drive/game/GameSession.h"
#include "nodegraph/SkillNode.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "progress/RandomManager.h"
#include "progress/daily/DailyChallengeManager.h"
#include "progress/saves/GameData.h"
#include "screens/common/MoveKeys.h"
#include "screens/common/OpenScreen.h"
#include "screens/ending/UISummary.h"
#include "screens/lobby/UILobby.h"
#include "screens/newrun/UISelectDifficulty.h"
#include "screens/options/UISetting.h"
#include "screens/rewards/RewardFlow.h"
#include "screens/rewards/UISelectSkillNodeReward.h"
#include "shell/EventHub.h"
#include "support/ExpectedErrors.h"

#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

namespace Velmora {
namespace {

using enum InputDirection;

TEST(MoveKeys, StepsThroughAGridWithoutWrapping)
{
    const struct {
        int index, count, columns;
        InputDirection direction;
        bool intoLastRow;
        std::optional<int> target;
    } cases[] = {
        {5, 10, 7, Down, true, 9},   {9, 10, 7, Down, true, {}}, {7, 12, 5, Down, true, 11},
        {10, 12, 5, Down, true, {}}, {3, 6, 4, Down, false, {}}, {2, 6, 4, Up, false, {}},
        {0, 6, 4, Left, true, {}},   {5, 6, 4, Right, true, {}}, {3, 6, 4, Right, false, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MoveKeys::StepInGrid(c.index, c.count, c.columns, c.direction, c.intoLastRow), c.target) << c.index;
}

TEST(UISummary, FormatsTheTimeOfARun)
{
    EXPECT_EQ(UISummary::FormatTime(59.9), "0:00:59");
    EXPECT_EQ(UISummary::FormatTime(3725), "1:02:05");
    EXPECT_EQ(UISummary::FormatTime(36000), "10:00:00");
    EXPECT_EQ(UISummary::FormatTime(-1), "0:00:00");
}

// The real game at its title screen.
class RunScreens : public testing::Test {
protected:
    RunScreens() { Play("wait UIStartGame"); }

    void Play(const std::string& lines)
    {
        std::istringstream input(lines);
        m_script.Run(input, "the test");
    }

    // A run that stands between levels, late enough for no tutorial to come up.
    Player& StartRun(Difficulty difficulty = Difficulty::Zero, bool endless = false, bool daily = false)
    {
        UIManager::I().HideAllUIContent();
        UISelectDifficulty::CreateNewGame(1, difficulty, endless, false, daily,
                                          daily ? std::optional(DailyChallengeManager::I().RandomChallengeContent(
                                                      DateTime::FromDate(2026, 1, 15, 12)))
                                                : std::nullopt);
        Play("wait UICombatStage");
        EventHub::I().NotifyManuallyStopBattle();
        UIManager::I().HideAllUIContent();
        Player::I().CurLevelCount = 3;
        Player::I().CurLevelFinished = true;
        return Player::I();
    }

    Drive::GameSession m_game{{}};
    Drive::Script m_script{m_game.Get(), std::cout};
};

TEST_F(RunScreens, OwedChoicesComeOneAfterAnotherAndEndInTheLobby)
{
    Player& player = StartRun();
    const size_t organs = player.AllSkillNodes.size();
    player.PassLevelSkillNodeSelectChance = 1;
    player.LevelUpSkillNodeSelectChance = 2;
    player.Cell = PlayerManager::I().GetRerollPassLevelSkillNodeCost();
    RewardFlow::GoOn();
    Play(R"(wait PassLevelRewardTitleObj
            expect LevelUpRewardTimesText 2
            tap RerollBtn
            expect Purse 0
            tap RerollBtn
            expect UIGeneralTip Not enough cells.
            tap Offer2
            wait LevelUpRewardTitleObj
            tap Offer1
            absent UILobby
            tap UISelectSkillNodeReward/MobileConfirm
            wait UILobby
            expect LevelCountText 4)");
    EXPECT_EQ(player.AllSkillNodes.size(), organs + 3);
    EXPECT_EQ(player.CurLevelRollCount, 1);
}

TEST_F(RunScreens, AnEmptyOfferIsUsedUp)
{
    StartRun().LevelUpSkillNodeSelectChance = 1;
    const Testing::ExpectedErrors expected("no organ to offer");
    EventHub::I().NotifyReceiveLevelUpReward({});
    EXPECT_EQ(Player::I().LevelUpSkillNodeSelectChance, 0);
    EXPECT_TRUE(UIManager::I().TopUI()->Is<UILobby>());
}

TEST_F(RunScreens, TheShopSelectsAtTheFirstTapAndBuysAtTheSecond)
{
    Player& player = StartRun();
    player.Cell = 0;
    RewardFlow::GoOn();
    Play("tap ShopBtn\n tap purchase_3\n wait purchase_3/CostNAText\n tap purchase_3\n wait UIGeneralTip");
    EXPECT_TRUE(player.PurchasedData.Empty());

    PlayerManager::I().AddCell(player, 5000);
    Play("wait purchase_3/CostText\n tap purchase_3");
    EXPECT_EQ(player.PurchasedData.Size(), 1u);
    EXPECT_LT(player.Cell, 5000);
}

TEST_F(RunScreens, ReservedOrgansStartTheNextEndlessRunOnly)
{
    GameData::I().UnlockEndlessDifficulty(1);
    GameData::I().EndlessReservePoints = {1};
    EXPECT_FALSE(StartRun(Difficulty::Two, true).EndlessMode);

    Player& player = StartRun(Difficulty::One, true);
    PlayerManager::I().SelectPurchaseSkillNode(*RandomManager::I().GetRandomSkillNode(player, 1, 0).at(0));
    OpenScreen<UISummary>("UISummary").ShowUI();
    Play(R"(tap ReserveBtn
            tap MobileReserve
            tap Shelf/Content/[1]
            tap MobileReserve
            expect UIGeneralTip You cannot keep*
            expect ReserveCount 1/1
            tap UIReserveOrgan/MobileReturn)");
    const int32_t kept = player.AllSkillNodes[0]->Row().id;
    Play("tap MobileRetry\n wait UICombatStage");
    ASSERT_EQ(Player::I().SkillNodeInventory.size(), 1u);
    EXPECT_EQ(Player::I().SkillNodeInventory[0]->Row().id, kept);

    EventHub::I().NotifyManuallyStopBattle();
    EXPECT_TRUE(StartRun(Difficulty::One, true).SkillNodeInventory.empty());
}

TEST_F(RunScreens, ADailyScoreIsUploadedBeforeLeaving)
{
    StartRun(Difficulty::Daily, false, true);
    OpenScreen<UISummary>("UISummary").ShowUI();
    Play(R"(expect ScoreObj/Value 15
            absent UISummary/DifficultyObj
            tap MobileReturnToMainMenu
            expect UIGeneralTip Score uploaded.
            wait UIStartGame)");
    EXPECT_EQ(Player::GetPlayer(), nullptr);
}

TEST_F(RunScreens, SettingsPageFromTheStoredValuesAndSkipTheDesktopRows)
{
    UISetting& screen = OpenScreen<UISetting>("UISetting");
    screen.ShowUI();
    GameData::I().GameFps = GameFps::FPS60;
    screen.ShowUI();
    Play("tap Fps/RightArrow\n expect Fps/Value 120");
    screen.OnDirectionMove(Up);
    EXPECT_EQ(screen.CurState(), SettingSelState::ShowDamage);

    screen.SetCurState(SettingSelState::EffectAlpha);
    screen.OnDirectionMove(Left);
    EXPECT_EQ(GameData::I().EAVolume10(), 10);
    Play("tap AutoAlphaSwitch/Normal\n tap EffectAlphaBar/LeftBtn");
    EXPECT_EQ(GameData::I().EAVolume10(), 9);
}

} // namespace
} // namespace Velmora
