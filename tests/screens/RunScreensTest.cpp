/*
 * Drives the screens around a run as a player would, from character select through rewards, shop
 * and lobby to the summary and back to the title. Most tests reach a fixed point with
 * StartBetweenLevels, set the player's state directly, let RewardFlow::GoOn choose the next screen
 * and then play a short script of taps, waits and expected texts. Scripts and checks share the
 * global Player, GameData and UIManager, so state set before GoOn or ShowUI decides what the
 * script meets. Several tests also check the layout with ExpectTidy or make the platform fail on
 * purpose.
 */
#include "data/CsvManager.h"
#include "data/rows/MetaRows.h"
#include "data/rows/NodeRows.h"
#include "data/text/Localize.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNode.h"
#include "nodegraph/SkillNodeEx.h"
#include "online/local/LocalPlatform.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "progress/RandomManager.h"
#include "progress/achievements/AchievementManager.h"
#include "progress/daily/DailyChallengeManager.h"
#include "screens/ScreenTest.h"
#include "screens/common/MoveKeys.h"
#include "screens/ending/UISummary.h"
#include "screens/gallery/UIGallery.h"
#include "screens/lobby/UILobby.h"
#include "screens/newrun/UISelectDifficulty.h"
#include "screens/options/UISetting.h"
#include "screens/rewards/RewardFlow.h"
#include "screens/rewards/UILevelReward.h"
#include "screens/rewards/UISelectSkillNodeReward.h"
#include "shell/EventHub.h"

namespace Velmora {
namespace {

using enum InputDirection;

// In a grid of 7 columns and 10 items, down from 5 would reach 12, which does not exist; with
// intoLastRow it lands on 9, the last item. From 9, already in the last row, there is no step.
TEST(MoveKeys, StepsThroughAGridWithoutWrapping)
{
    const struct {
        int index, count, columns;
        InputDirection direction;
        // Whether a step down to a missing cell may go to the last item instead. When false, the
        // same step has no target.
        bool intoLastRow;
        // Empty when the step has no target. Left and right go by index, so right from 3 in 4
        // columns leads to 4, in the next row.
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
    // Fractions of a second are cut off, not rounded, and a negative time counts as zero. 3725
    // seconds are 1 hour, 2 minutes and 5 seconds; the hours are not padded.
    EXPECT_EQ(UISummary::FormatTime(59.9), "0:00:59");
    EXPECT_EQ(UISummary::FormatTime(3725), "1:02:05");
    EXPECT_EQ(UISummary::FormatTime(36000), "10:00:00");
    EXPECT_EQ(UISummary::FormatTime(-1), "0:00:00");
}

// Brings a run to the pause between two levels without playing the battles, which is where most of
// these tests begin.
class RunScreens : public ScreenTest {
protected:
    // A run that stands after its third level. `inBattle` sees its first battle.
    Player& StartBetweenLevels(Difficulty difficulty = Difficulty::Zero, bool endless = false, int32_t character = 1,
                               const std::function<void()>& inBattle = {})
    {
        std::optional<DailyChallengeContent> day;
        // Only a daily run has challenge content. The date is fixed, so the content does not
        // depend on the day the tests run.
        if (difficulty == Difficulty::Daily)
            day = DailyChallengeManager::I().RandomChallengeContent(DateTime::FromDate(2026, 1, 15, 12));
        UIManager::I().HideAllUIContent();
        UISelectDifficulty::CreateNewGame(character, difficulty, endless, false, day.has_value(), day);
        Play("wait UICombatStage");
        // Called while the combat stage is open and before this method returns, so a callback may
        // refer to the caller's local variables.
        if (inBattle)
            inBattle();
        // The battle is stopped rather than won, so the level count and the finished flag are set
        // by hand afterwards. RewardFlow::GoOn then carries on from a finished level.
        EventHub::I().NotifyManuallyStopBattle();
        UIManager::I().HideAllUIContent();
        Player::I().CurLevelCount = 3;
        Player::I().CurLevelFinished = true;
        return Player::I();
    }
};

TEST_F(RunScreens, OwedChoicesComeOneAfterAnotherAndEndInTheLobby)
{
    Player& player = StartBetweenLevels();
    const size_t organs = player.AllSkillNodes.size();
    player.PassLevelSkillNodeSelectChance = 1;
    player.LevelUpSkillNodeSelectChance = 2;
    // Exactly the price of one reroll: the first leaves an empty purse, and the second must be
    // refused.
    player.Cell = PlayerManager::I().GetRerollPassLevelSkillNodeCost();
    RewardFlow::GoOn();
    // Three choices are owed, one for the level and two for level-ups. The script opens and closes
    // an organ's details, then takes the offers one by one; the lobby must stay away until the
    // last is taken.
    Play(R"(wait PassLevelRewardTitleObj
            expect LevelUpRewardTimesText 2
            tap RerollBtn
            expect Purse 0
            tap RerollBtn
            expect UIGeneralTip Not enough cells.
            tap UISelectSkillNodeReward/MobileSkillNode
            tap BasedOnSkillNodeObj
            tap MobileCloseBtn
            tap Offer2
            wait LevelUpRewardTitleObj
            tap Offer1
            absent UILobby
            tap UISelectSkillNodeReward/MobileConfirm
            wait UILobby
            expect LevelCountText 4)");
    // One organ for each of the three choices. The refused reroll is not counted, so the roll
    // count is 1.
    EXPECT_EQ(player.AllSkillNodes.size(), organs + 3);
    EXPECT_EQ(player.CurLevelRollCount, 1);
}

TEST_F(RunScreens, AnEmptyOfferIsUsedUp)
{
    Player& player = StartBetweenLevels();
    player.LevelUpSkillNodeSelectChance = player.PassLevelSkillNodeSelectChance = 1;
    // An offer without organs is reported as an error, which this test expects and must not fail
    // on.
    const Testing::ExpectedErrors expected("no organ to offer");
    // A bought offer owes no choice, so none is used up.
    OpenScreen<UISelectSkillNodeReward>("UISelectSkillNodeReward").ShowUI({}, UISelectSkillNodeReward::Mode::Purchase);
    EXPECT_FALSE(Shown("UISelectSkillNodeReward"));
    // Both choices are still owed, one of each kind.
    EXPECT_EQ(player.LevelUpSkillNodeSelectChance + player.PassLevelSkillNodeSelectChance, 2);

    player.PassLevelSkillNodeSelectChance = 0;
    // An empty offer for an owed choice must still use it up. Otherwise the choice would remain
    // owed and keep the player from the lobby.
    EventHub::I().NotifyReceiveLevelUpReward({});
    EXPECT_EQ(Player::I().LevelUpSkillNodeSelectChance, 0);
    EXPECT_TRUE(UIManager::I().TopUI()->Is<UILobby>());
}

TEST_F(RunScreens, TheShopSelectsAtTheFirstTapAndBuysAtTheSecond)
{
    Player& player = StartBetweenLevels();
    player.Cell = 0;
    RewardFlow::GoOn();
    // The first tap only selects and shows that the price cannot be paid; the second tries to buy
    // and brings up the tip. Nothing may be recorded as bought.
    Play("tap ShopBtn\n tap purchase_3\n wait purchase_3/CostNAText\n tap purchase_3\n wait UIGeneralTip");
    EXPECT_TRUE(player.PurchasedData.Empty());

    PlayerManager::I().AddCell(player, 5000);
    // The offer is still selected from before, so a single tap now buys it.
    Play("wait purchase_3/CostText\n tap purchase_3");
    EXPECT_EQ(player.PurchasedData.Size(), 1u);
    EXPECT_LT(player.Cell, 5000);
}

TEST_F(RunScreens, ReservedOrgansStartTheNextEndlessRunOnly)
{
    GameData::I().UnlockEndlessDifficulty(1);
    GameData::I().EndlessReservePoints = {1};
    // Only endless difficulty 1 is unlocked, so asking for an endless run on Two gives a normal
    // one.
    EXPECT_FALSE(StartBetweenLevels(Difficulty::Two, true).EndlessMode);

    Player& player = StartBetweenLevels(Difficulty::One, true);
    PlayerManager::I().SelectPurchaseSkillNode(*RandomManager::I().GetRandomSkillNode(player, 1, 0).at(0));
    OpenScreen<UISummary>("UISummary").ShowUI();
    // The single reserve point allows one organ. Trying to keep another is refused with a tip, and
    // the count stays at 1/1.
    Play(R"(tap ReserveBtn
            tap MobileReserve
            tap Shelf/Content/[1]
            tap MobileReserve
            expect UIGeneralTip You cannot keep*
            expect ReserveCount 1/1)");
    ExpectTidy("UIReserveOrgan");
    Tap("UIReserveOrgan/MobileReturn");
    ExpectTidy("UISummary");
    // Read before the retry, because the new run replaces the current player.
    const int32_t kept = player.AllSkillNodes[0]->Row().id;
    Play("tap MobileRetry\n wait UICombatStage");
    ASSERT_EQ(Player::I().SkillNodeInventory.size(), 1u);
    EXPECT_EQ(Player::I().SkillNodeInventory[0]->Row().id, kept);

    EventHub::I().NotifyManuallyStopBattle();
    // The reserve was used up by the run before, so another endless run on the same difficulty
    // starts without it.
    EXPECT_TRUE(StartBetweenLevels(Difficulty::One, true).SkillNodeInventory.empty());
}

TEST_F(RunScreens, ADailyScoreIsUploadedBeforeLeaving)
{
    StartBetweenLevels(Difficulty::Daily);
    OpenScreen<UISummary>("UISummary").ShowUI();
    // A daily run shows its score but no difficulty. One tap on return uploads the score, and the
    // title follows only after the tip has confirmed it.
    Play(R"(expect ScoreObj/Value 15
            absent UISummary/DifficultyObj
            tap MobileReturnToMainMenu
            expect UIGeneralTip Score uploaded.
            wait UIStartGame)");
    // Leaving the summary ends the run, so there is no current player any more.
    EXPECT_EQ(Player::GetPlayer(), nullptr);
}

TEST_F(RunScreens, AFailedUploadIsNeverTakenForASuccessAndCanBeRetriedOrSkipped)
{
    StartBetweenLevels(Difficulty::Daily);
    OpenScreen<UISummary>("UISummary").ShowUI();
    Online::Fault slowFailure = Online::Fault::Fail();
    // The failure arrives 1.5 seconds after the call, which leaves the script time to close or
    // skip the waiting window first.
    slowFailure.lag = 1.5;
    Platform().SetFault(Online::Call::UpdateStatistic, slowFailure);
    // The first wait is dismissed, and the run of 2 seconds outlasts the lag: the late failure
    // must not open a window. The second upload is left to fail, retried and then skipped. The
    // title must come within 1 second, before that answer can arrive, and the last 2 seconds show
    // that the late answer does not disturb it.
    Play(R"(tap MobileReturnToMainMenu
            tap UIGeneralConfirmWindow/MobileReturn
            run 2
            absent UIGeneralConfirmWindow
            tap MobileReturnToMainMenu
            expect UIGeneralConfirmWindow Your score could not be uploaded*
            tap UIGeneralConfirmWindow/MobileConfirm
            expect UIGeneralConfirmWindow Uploading*
            tap UIGeneralConfirmWindow/MobileSkipUpload
            wait UIStartGame 1
            run 2
            absent UIGeneralConfirmWindow)");
}

TEST_F(RunScreens, WhatAnAchievementUnlocksIsRevealedAfterTheSummaryAndCanBeChosen)
{
    // A reward that the table has lost is neither revealed nor named.
    CsvManager::I().CsvAchievementDic.Edit(1).rewards.push_back(987654);
    // The character is still locked here, so its name is hidden.
    Play("tap StartOrContinueBtn\n tap character_2\n expect CharacterNameText ? ? ?");
    StartBetweenLevels();
    AchievementManager::I().FinishAchievement(Require(AchievementManager::I().GetAchievement(1)));
    RewardFlow::GoOn();
    // Giving up leads through the result and the summary to the rewards, revealed one at a time:
    // difficulty, character, organ. The script then starts a run with the new character and
    // difficulty.
    Play(R"(tap UILobby/MobilePause
            tap GiveUpBtn
            tap UIGeneralConfirmWindow/MobileConfirm
            wait UIGameResult/HintObj
            tap BgBtn
            tap MobileReturnToMainMenu
            wait DifficultyRewardObj 1
            tap UIAchievementReward/MobileConfirm
            wait CharacterRewardObj/UnlockedObj 1
            tap UIAchievementReward/MobileConfirm
            wait OrganRewardObj 1
            tap UIAchievementReward/MobileConfirm
            tap StartOrContinueBtn
            tap character_2
            tap UISelectCharacter/MobileConfirm
            tap map_1
            tap EnterGameBtn)");
    // The buttons are numbered by place and not by id: character_2 gives character 3.
    EXPECT_EQ(Player::I().CharacterID, 3);
    EXPECT_EQ(Player::I().PlayerGameData.Difficulty, Difficulty::One);
    OpenScreen<UIGallery>("UIGallery").ShowUI();
    Tap("UIGallery/AchievementPageBtn");
    const std::string names = Read("AchievementInfoUnit/RewardNameText");
    // The three line breaks go with the three rewards revealed above; the lost id adds none.
    EXPECT_EQ(std::count(names.begin(), names.end(), '\n'), 3) << names;
}

TEST_F(RunScreens, CharacterSelectShowsADrawbackTalentAsTheLobbyDoes)
{
    Play(R"(tap StartOrContinueBtn
            tap character_1)");
    ExpectTidy("UISelectCharacter", "Sage");
    // The Sage's first talent helps it, its third lowers its damage.
    for (const std::string lines : {"UISelectCharacter/CharacterFeatureTrans", "UILobby/CharacterFeatureObj/Lines"}) {
        EXPECT_TRUE(Shown(lines + "/[0]/BuffText")) << lines;
        // The third line must be marked as a drawback, and below as neither a benefit nor neutral.
        EXPECT_TRUE(Shown(lines + "/[2]/DebuffText")) << lines;
        EXPECT_FALSE(Shown(lines + "/[2]/BuffText") || Shown(lines + "/[2]/NeutralText")) << lines;
        // The first pass checks character select and then moves on: it starts the run, stops the
        // battle and marks the level finished, so that GoOn opens the lobby for the second pass.
        if (lines.starts_with("UISelectCharacter")) {
            Play(R"(tap UISelectCharacter/MobileConfirm
                    tap EnterGameBtn
                    wait UICombatStage)");
            EventHub::I().NotifyManuallyStopBattle();
            UIManager::I().HideAllUIContent();
            Player::I().CurLevelFinished = true;
            RewardFlow::GoOn();
        }
    }
}

TEST_F(RunScreens, OrgansBannedOnTheWayIntoFunModeAreNeverOffered)
{
    GameData::I().UnlockFunMode();
    // Bans one organ from the trigger pool and one from the effector pool before the run is
    // created.
    Play(R"(tap StartOrContinueBtn
            tap UISelectCharacter/MobileConfirm
            tap FunSwitchBtn
            tap EditFunBtn
            tap TriggerPool/ContentTrans/[1]
            tap EffectorPool/ContentTrans/[0]
            tap UIFunMode/MobileReturn
            tap EnterGameBtn)");
    const std::vector<int32_t>& banned = GameData::I().FunModeAllBannedOrgans;
    // Checked first, because with an empty list the loop below would pass without testing
    // anything.
    ASSERT_EQ(banned.size(), 2u);
    // Offers are random, so a single one proves little; 100 offers of 3 give a banned organ many
    // chances to appear.
    for (int offer = 0; offer < 100; ++offer)
        for (const Ref<SkillNode>& node : RandomManager::I().GetRandomSkillNode(Player::I(), 3, 0))
            ASSERT_FALSE(ListContains(banned, static_cast<int32_t>(node->Row().node_type)));
}

TEST_F(RunScreens, TheLobbyRefusesADeadlyTalentAndAsksAboutADormantBrain)
{
    constexpr int32_t Monk = 22; // pays a heart for every four organs
    Player& player = StartBetweenLevels(Difficulty::Daily, false, Monk);
    Equip({"steady_spine", "spitter"});
    Chain(*player.Brains.at(0), {"steady_spine", "spitter"});
    // With one heart at most, the talent's price would leave nothing to live on, so the lift must
    // refuse with a tip.
    player.MaxHP = 1;
    RewardFlow::GoOn();
    ExpectTidy("UILobby");
    Tap("NextLevelBtn");
    EXPECT_EQ(Read("UIGeneralTip"), Localize("血量不足以抵扣的入场提示"));

    // Now the price can be paid, and the dormant brain is what holds the player back. Declining
    // must stay in the lobby, which the second tap on the lift relies on; confirming leaves it.
    player.MaxHP = 5;
    SkillNodeEx::LoseEffectBrainLink(player.Brains.at(0), BrainUnEffectReason::BrainNodeCapacityLimit);
    Play(R"(tap NextLevelBtn
            tap UIGeneralConfirmWindow/MobileReturn
            tap NextLevelBtn
            tap UIGeneralConfirmWindow/MobileConfirm
            absent UILobby)");
}

TEST_F(RunScreens, TheLiftStartsTheNextLevelOnlyFromItsButtonAndCabin)
{
    // The pause button is measured at two widths, since its place on the canvas may depend on the
    // width.
    const std::array sizes{Vector2Int{960, 540}, Vector2Int{1260, 540}};
    // The spots that a player who has just left a battle may still tap: where its pause button sat, at each width.
    std::vector<Vector2> pauses;
    StartBetweenLevels(Difficulty::Zero, false, 1, [&] {
        // Measured during the battle, the only time the pause button is on screen here. The
        // positions are kept in the order of sizes, and the loop below pairs them by index.
        for (const Vector2Int size : sizes) {
            Session().Resize(size);
            pauses.push_back(Drive::CanvasRectOf(Session().Await("UICombatStage/MobilePause", 1)).Center());
        }
    });
    RewardFlow::GoOn();
    for (size_t i = 0; i < sizes.size(); ++i) {
        Session().Resize(sizes[i]);
        // Gives the lobby a moment to settle at the new size before anything is measured or
        // tapped.
        Session().Run(0.4f);
        // And the top of the lift, which shows the level.
        const Vector2 sign = Drive::CanvasRectOf(Session().Await("UILobby/LevelCountText", 1)).Center();
        for (const Vector2 point : {pauses[i], sign}) {
            // The extra second lets a wrongly started level show itself before the check.
            Play(fmt::format("tap {:.0f},{:.0f}\n run 1", point.x, point.y));
            ASSERT_TRUE(Shown("UILobby") && !Shown("UICombatStage")) << sizes[i].x << ": " << point.x << "," << point.y;
        }
    }

    // The counterpart of the loop above: each of the two parts must start a level. The battle is
    // then stopped and the lobby reopened for the next one.
    for (const char* part : {"NextLevelBtn/Call", "NextLevelBtn/Cabin"}) {
        Play(fmt::format("tap {}\n wait UICombatStage", part));
        EventHub::I().NotifyManuallyStopBattle();
        UIManager::I().HideAllUIContent();
        Player::I().CurLevelFinished = true;
        RewardFlow::GoOn();
        ASSERT_TRUE(Shown("UILobby")) << part;
    }
}

TEST_F(RunScreens, LootAndTheLargestOfferFit)
{
    Player& player = StartBetweenLevels();
    // Six looted organs fill the reward screen before its layout is checked.
    player.LevelLooted = RandomManager::I().GetRandomSkillNode(player, 6, 0);
    OpenScreen<UILevelReward>("UILevelReward").ShowUI();
    ExpectTidy("UILevelReward");
    Play("tap UILevelReward/MobileContinue\n tap ShopBtn");
    ExpectTidy("UIShop");
    // Tapping the last offer shows that it can still be reached in the widest rows, and it closes
    // the screen before the next count.
    for (const int32_t count : {4, 5}) {
        OpenScreen<UISelectSkillNodeReward>("UISelectSkillNodeReward")
            .ShowUI(RandomManager::I().GetRandomSkillNode(player, count, 0), UISelectSkillNodeReward::Mode::Purchase);
        ExpectTidy("UISelectSkillNodeReward", std::to_string(count));
        Tap(fmt::format("Offer{}", count));
    }
}

TEST_F(RunScreens, GivingUpBetweenLevelsWinsOnlyAnEndlessRunPastItsBasicLevels)
{
    GameData::I().UnlockEndlessDifficulty(1);
    // The border lies exactly at EndlessBasicLevelCount finished levels: that many win, one fewer
    // loses. A run that is not endless loses even with five more.
    const struct {
        bool endless;
        int32_t finishedLevels;
        bool win;
    } cases[] = {{true, Player::EndlessBasicLevelCount, true},
                 {true, Player::EndlessBasicLevelCount - 1, false},
                 {false, Player::EndlessBasicLevelCount + 5, false}};
    for (const auto& c : cases) {
        StartBetweenLevels(Difficulty::One, c.endless).CurLevelCount = c.finishedLevels;
        RewardFlow::GoOn();
        // The list loops: up from the first button reaches the last one.
        Play("tap UILobby/MobilePause\n wait UIPause/ContinueBtn");
        ExpectTidy("UIPause");
        // Confirm therefore presses the last button, which asks about returning to the main menu.
        // Declining that leaves the pause screen open for giving up.
        Press(HotkeyDefine::MoveUp);
        Press(HotkeyDefine::Confirm);
        EXPECT_EQ(Read("UIGeneralConfirmWindow/ContentText"), Localize("返回主界面提示"));
        Play(R"(tap UIGeneralConfirmWindow/MobileReturn
                tap GiveUpBtn
                tap UIGeneralConfirmWindow/MobileConfirm
                wait UIGameResult/HintObj)");
        EXPECT_EQ(Shown("UIGameResult/WinObj"), c.win) << c.finishedLevels;
        // With the line above, exactly one of the two results is shown.
        EXPECT_NE(Shown("UIGameResult/LoseObj"), c.win) << c.finishedLevels;
    }
}

TEST_F(RunScreens, LeavingABattleForTheTitleKeepsTheRun)
{
    // Leaves in the middle of the battle through the pause screen. The title must then offer to
    // continue instead of starting anew.
    Play(R"(tap StartOrContinueBtn
            tap UISelectCharacter/MobileConfirm
            tap EnterGameBtn
            wait UICombatStage
            tap UICombatStage/MobilePause
            tap ReturnToMainBtn
            tap UIGeneralConfirmWindow/MobileConfirm
            wait UIStartGame/ContinueObj 1)");
    // The run now exists only as a save, so what follows really loads it.
    EXPECT_EQ(Player::GetPlayer(), nullptr);
    Play("tap StartOrContinueBtn\n wait UICombatStage\n run 1");
    // Continuing goes straight back into the battle of the same level, neither lost nor counted as
    // finished.
    EXPECT_EQ(Player::I().CurLevelCount, 1);
}

TEST_F(RunScreens, SettingsTakeStoredValuesOutsideTheirChoicesForTheDefaults)
{
    // As from a damaged save.
    GameData::I().Resolution = static_cast<GameResolution>(77);
    GameData::I().GameFps = static_cast<GameFps>(-3);
    OpenScreen<UISetting>("UISetting").ShowUI();
    // The arrows below step on from the default shown here, not from 77 or -3.
    EXPECT_EQ(Read("Resolution/Value"), Localize("全屏提示"));
    EXPECT_EQ(Read("Fps/Value"), Localize("垂直同步提示"));
    Play("tap Resolution/RightArrow\n expect Resolution/Value 960*540");
    Play("tap Fps/RightArrow\n expect Fps/Value 30");
}

TEST_F(RunScreens, SettingsPageFromTheStoredValuesAndSkipTheDesktopRows)
{
    UISetting& screen = OpenScreen<UISetting>("UISetting");
    screen.ShowUI();
    // Changed behind the open screen. Showing it again must read the new value, so the arrow goes
    // from 60 to 120 and not on from the old choice.
    GameData::I().GameFps = GameFps::FPS60;
    screen.ShowUI();
    Play("tap Fps/RightArrow\n expect Fps/Value 120");
    screen.OnDirectionMove(Up);
    // Up from the frame rate lands on the damage row, passing over the rows that are only for the
    // desktop.
    EXPECT_EQ(screen.CurState(), SettingSelState::ShowDamage);

    screen.SetCurState(SettingSelState::EffectAlpha);
    screen.OnDirectionMove(Left);
    // The strength is still automatic, so moving left has no effect and the value stays at 10.
    // Once the switch is tapped, the same step gives 9.
    EXPECT_EQ(GameData::I().EAVolume10(), 10);
    Play("tap AutoAlphaSwitch/Normal\n tap EffectAlphaBar/LeftBtn");
    EXPECT_EQ(GameData::I().EAVolume10(), 9);
}

} // namespace
} // namespace Velmora
