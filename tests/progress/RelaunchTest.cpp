// What outlasts a launch of the real game. An earlier launch is a child process, so that only what it wrote to the data
// folder reaches the next, as when the program is started again.

#include "app/Settings.h"
#include "base/Files.h"
#include "battlefield/LevelManager.h"
#include "battlefield/MapSceneManager.h"
#include "data/CsvManager.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/LevelRows.h"
#include "data/rows/MetaRows.h"
#include "data/rows/NodeRows.h"
#include "drive/Finger.h"
#include "drive/NodePath.h"
#include "drive/Sight.h"
#include "drive/game/GameSession.h"
#include "engine/app/Preferences.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeManager.h"
#include "online/local/LocalPlatform.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "progress/RandomManager.h"
#include "progress/daily/DailyChallengeManager.h"
#include "progress/publisher/PublisherCloudManager.h"
#include "progress/publisher/PublisherLogInCheck.h"
#include "progress/publisher/PublisherModleMgr.h"
#include "progress/saves/GameData.h"
#include "progress/saves/GameSaveData.h"
#include "screens/newrun/UISelectDifficulty.h"
#include "screens/rewards/RewardFlow.h"
#include "shell/GameDriver.h"
#include "support/TempFolder.h"
#include "ui/Widgets.h"

#include <filesystem>
#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Velmora {
namespace {

using Online::Call;
using Online::Fault;

// The game on a data folder, at its title and with the tutorials seen. Whatever does not go as planned throws.
class Launch {
public:
    explicit Launch(const std::string& folder) : m_game({.dataFolder = folder})
    {
        // Marks each tutorial as seen before the title is awaited, so that none opens over a
        // battle and takes the taps.
        for (const auto& [id, row] : CsvManager::I().CsvTutorialDic)
            Preferences::I().SetInt(fmt::format("tutorial{}", id), 1);
        Await("UIStartGame");
    }

    SceneObject& Await(const std::string& path) { return m_game.Get().Await(path, 15); }
    std::string Read(const std::string& path) { return fmt::to_string(fmt::join(Drive::TextsOf(Await(path)), "|")); }
    void Tap(const std::string& path) { m_finger.Tap(path); }
    void Quit() { m_game.Get().Quit(); }
    void AwaitGone(const std::string& path)
    {
        Until([&] { return !Drive::FindNode(path); });
    }

    // Goes round the menus with character 1. Open screens are hidden first, because AwaitBattle
    // fails on one left under the HUD.
    void StartRun(Difficulty difficulty, bool endless = false, bool fun = false)
    {
        UIManager::I().HideAllUIContent();
        UISelectDifficulty::CreateNewGame(1, difficulty, endless, fun, false, std::nullopt);
        AwaitBattle();
    }

    void AwaitBattle()
    {
        Await("UICombatStage");
        // The HUD can be there before the battle moves, so this also waits for time to pass and
        // for any freeze to end.
        Until([] { return LevelManager::I().Elapsed > 0 && !GameDriver::I().TimeFreeze(); });
        // The HUD has no backdrop, so a screen left beneath it would take the joystick's touches.
        for (const Ref<SceneObject>& screen : UIManager::I().GeneralCanvas()->Children())
            if (screen->IsActive() && screen->name != "UICombatStage")
                Fail("{} is open under the HUD", screen->name);
    }

    void WinLevel()
    {
        Player::I().GodMode = true;
        // The duration is in milliseconds and Elapsed in seconds. Moving the clock to the end wins
        // the level without playing it, and GodMode keeps the player alive until then.
        LevelManager::I().Elapsed = static_cast<float>(LevelManager::I().CurLevel->duration) / 1000;
        Until([] { return !MapSceneManager::CurMapScene && UIManager::I().TopUI(); });
    }

    void GoOnToSummary()
    {
        Await("UIGameResult/HintObj");
        // A tap on a point of the screen rather than on a node. The hint is awaited first, since
        // an earlier tap might not count.
        Tap("480,270");
        Await("UISummary");
    }

    void LogOut()
    {
        PublisherLogInCheck::Ins().LogOut();
        Await("UILoginGame/LoginBtn");
    }

    void LogInAndContinue()
    {
        Tap("UILoginGame/LoginBtn");
        // ContinueObj shows that a saved run was found. Without this wait the tap could come
        // before the save is known.
        Await("UIStartGame/ContinueObj");
        Tap("StartOrContinueBtn");
    }

private:
    void Until(const std::function<bool()>& condition)
    {
        if (!m_game.Get().RunUntil(condition, 20))
            Fail("the game has not moved on");
    }

    Drive::GameSession m_game;
    // Holds a reference to the game, so it has to be declared after m_game and destroyed before
    // it.
    Drive::Finger m_finger{m_game.Get(), 0};
};

// Returns what `play` returned there.
std::string InEarlierLaunch(const std::string& folder, const std::function<std::string(Launch&)>& play)
{
    // Runs in the child alone. Its memory is lost with it, so the answer goes through a file in
    // the data folder. _Exit skips destructors and exit handlers: what `play` has not written by
    // then is not saved on the way out, as with a program that is simply gone.
    const auto launchAndPlay = [&] {
        Launch game(folder);
        WriteFileAtomic(folder + "/answer", play(game));
        std::_Exit(0);
    };
    // The child starts from the parent's state, so the tests call this before they make a Launch
    // of their own.
    EXPECT_EXIT(launchAndPlay(), testing::ExitedWithCode(0), "");
    const Bytes answer = ReadFile(folder + "/answer");
    return {answer.begin(), answer.end()};
}

void SetFault(Call call, Fault fault)
{
    // Holds for this process only, so a test that needs the fault in both launches sets it in
    // both.
    dynamic_cast<Online::LocalPlatform&>(PublisherModleMgr::Platform()).SetFault(call, std::move(fault));
}

void MakeLastLevel(int32_t difficulty)
{
    CsvManager& tables = CsvManager::I();
    // With no next level, the first one won ends the run. The edit is in memory alone, and each
    // launch that relies on it has to repeat it.
    for (const int32_t level : Require(tables.GetCsvDifficulty(difficulty)).levels)
        tables.CsvLevelDic.Edit(level).next_level = 0;
}

void Buy(PurchaseType type)
{
    std::string reason;
    // Throws when the shop refuses, so that a run which lacks a purchase is not compared as if it
    // had it.
    if (!PlayerManager::I().PurchaseInShop(Player::I(), static_cast<int32_t>(type), reason))
        Fail("the shop refuses: {}", reason);
}

template <class Node>
std::string Describe(const std::vector<Ref<Node>>& nodes)
{
    std::string text;
    for (const Ref<Node>& node : nodes) {
        // An empty slot still leaves a mark, so an organ that moves to another slot changes the
        // text. A node 12 with seed 7, level 1 and one child reads "12/7/1(3/5/1() ) ".
        text += SkillNodeEx::IsEmpty(node.Get()) ? "- "
                                                 : fmt::format("{}/{}/{}({}) ", node->ID, node->RandomSeed,
                                                               node->LevelCount, Describe(node->ChildNodes));
    }
    return text;
}

// The run as it stands, and the offer that it would buy next.
std::string DescribeRunAndBuyOffer()
{
    const Player& p = Player::I();
    // Written before the purchase below, which changes the run. The speed is cut to three
    // decimals, so tiny differences of rounding do not count.
    std::string text = fmt::format(
        "{}| {}| {}| {} organs, {}+{} cells, level {}, {} hearts, speed {:.3f}, room {}, ", Describe(p.Brains),
        Describe(p.SkillNodeInventory), Describe(p.SkillNodeComponentInventory), p.AllSkillNodes.size(), p.Cell,
        p.StoredCell, p.Level, p.MaxHP, p.ExtraSpeedAddScale, p.GetBrainNodeLimit(*p.Brains.front()));
    for (const auto& [id, count] : p.PurchasedData)
        text += fmt::format("{}x{} ", id, count);
    // The offer is handed over through this event alone. The listener writes to a local string, so
    // it has to be removed before the function returns.
    const EventToken token = EventHub::I().OnPurchaseSkillNodeSelection.Add(
        [&](const PlayerManager::Nodes& offer) { text += "offer " + Describe(offer); });
    Buy(PurchaseType::SkillNodeReward);
    EventHub::I().OnPurchaseSkillNodeSelection.Remove(token);
    return text;
}

// Wins the first level and reaches the lobby with purchases, two brains and something in both inventories.
void PlayToLobby(Launch& game)
{
    game.StartRun(Difficulty::Zero);
    Player& p = Player::I();
    // The experience of row 2 raises the level, so choices for level-ups are owed as well as the
    // one for the win.
    PlayerManager::I().GetExp(Require(CsvManager::I().GetLvExp(2)).exp);
    PlayerManager::I().AddRemainedCell(p, 77);
    game.WinLevel();
    // Each selection uses up one choice of its kind. The loop ends when neither is left, which the
    // way to the lobby requires.
    while (RewardFlow::IsChoiceOwed()) {
        const Ref<SkillNode> organ = RandomManager::I().GetRandomSkillNode(p, 1, 0).at(0);
        if (p.PassLevelSkillNodeSelectChance > 0)
            PlayerManager::I().SelectPassLevelReward(*organ);
        else
            PlayerManager::I().SelectLevelUpReward(*organ);
    }
    // Replaces whatever the win paid with a fixed sum, enough for the purchases here and for the
    // offer bought later.
    p.Cell = 5000;
    using enum PurchaseType;
    // ExtraMaxHp comes twice with others between, so the saved purchases have to keep a count as
    // well as an order.
    for (const PurchaseType type : {ExtraMaxHp, MoveSpeedIncrease, NewBrain, ExtraMaxHp, BrainNodeIncrease})
        Buy(type);
    const Ref<SkillNode> chain = p.Brains.front()->Children().at(0);
    // Takes the first chain off its brain and leaves it loose, so the save has something in the
    // inventory to bring back.
    SkillNodeManager::I().DisconnectSkillNode(p, *chain, false);
    UIManager::I().HideAllUIContent();
    RewardFlow::GoOn();
    game.Await("UILobby");
}

class RelaunchTest : public testing::Test {
protected:
    Testing::TempFolder folder;
};

// Runs the same test with uploads that work, fail or hang. The run must come back from the local
// files in each case.
class UploadTest : public RelaunchTest, public testing::WithParamInterface<std::pair<const char*, Fault>> {};

TEST_P(UploadTest, ARunLeftInTheLobbyGoesOnAsIfItHadNeverStopped)
{
    const std::string unbroken = InEarlierLaunch(folder.Path(), [](Launch& game) {
        // The cloud holds an older copy, which must not win.
        GameDriver::I().SaveAllData();
        // Set after the first save, so that one still reaches the cloud and the later ones meet
        // the fault.
        SetFault(Call::UploadSave, GetParam().second);
        PlayToLobby(game);
        game.Quit();
        // Described after quitting, so the purchase of the offer cannot get into the save, while
        // the text still shows the run as it was left.
        return DescribeRunAndBuyOffer();
    });
    // Two empty texts would be equal too, so this makes sure that the first launch got as far as
    // its offer.
    ASSERT_THAT(unbroken, testing::HasSubstr("offer"));

    Launch game(folder.Path());
    SetFault(Call::UploadSave, GetParam().second);
    game.Tap("StartOrContinueBtn");
    game.Await("UILobby");
    // The offer is drawn at random, so equal texts also show that the generator goes on from where
    // it stood.
    EXPECT_EQ(DescribeRunAndBuyOffer(), unbroken);

    // The offer was still open, so its purchase is not part of the save.
    game.LogOut();
    // The same run once more, this time through a log-out and a login within one process.
    game.LogInAndContinue();
    game.Await("UILobby");
    EXPECT_EQ(DescribeRunAndBuyOffer(), unbroken);
}

INSTANTIATE_TEST_SUITE_P(Relaunch, UploadTest,
                         testing::Values(std::pair("Works", Fault()), std::pair("Fails", Fault::Fail()),
                                         std::pair("Hangs", Fault::Hang())),
                         [](const auto& info) { return std::string(info.param.first); });

TEST_F(RelaunchTest, AWinLeftOnItsSummaryStillClearsAndUnlocks)
{
    InEarlierLaunch(folder.Path(), [](Launch& game) {
        MakeLastLevel(1);
        game.StartRun(Difficulty::One);
        game.WinLevel();
        game.GoOnToSummary();
        game.Quit();
        return "";
    });

    Launch game(folder.Path());
    // The tables are fresh in this process; without the edit the finished level would have a
    // successor again.
    MakeLastLevel(1);
    // The first launch stopped at the summary, before the win was entered in the account. Leaving
    // the summary below is what does it.
    EXPECT_FALSE(GameData::I().IsDifficultyUnlocked(2));
    game.Tap("StartOrContinueBtn");
    game.Tap("UISummary/MobileReturnToMainMenu");
    game.Await("UIAchievementReward");
    EXPECT_TRUE(GameData::I().IsDifficultyUnlocked(2));
    EXPECT_TRUE(GameData::I().IsEndlessDifficultyUnlocked(1));
    EXPECT_EQ(CharacterData::GetData(1)->ClearMax, Difficulty::One);
    // The run has been settled, so nothing may be left that could be continued and counted again.
    EXPECT_FALSE(GameSaveData::GetData());
}

// Given up in the lobby, an endless run ends on a finished level and names no regular level: only its level count
// may make it a win.
TEST_F(RelaunchTest, AnEndlessRunGivenUpInTheLobbyIsResumedAtItsSummaryUncleared)
{
    InEarlierLaunch(folder.Path(), [](Launch& game) {
        // The account starts with endless play locked, so it is opened before the run begins.
        GameData::I().UnlockEndlessDifficulty(1);
        game.StartRun(Difficulty::One, true);
        game.WinLevel();
        // No experience was given in this run, so the choices owed are those for the level passed.
        while (RewardFlow::IsChoiceOwed())
            PlayerManager::I().SelectPassLevelReward(*RandomManager::I().GetRandomSkillNode(Player::I(), 1, 0).at(0));
        UIManager::I().HideAllUIContent();
        RewardFlow::GoOn();
        game.Tap("UILobby/MobilePause");
        game.Tap("GiveUpBtn");
        game.Tap("UIGeneralConfirmWindow/MobileConfirm");
        game.GoOnToSummary();
        game.Quit();
        return "";
    });

    Launch game(folder.Path());
    game.Await("UIStartGame/ContinueObj");
    game.Tap("StartOrContinueBtn");
    game.Await("UISummary");
    const Player& p = Player::I();
    // The level was finished, so CurLevelFinished alone would look like a win. CountsAsCleared
    // must still say no after the run has been loaded from its save.
    EXPECT_EQ(std::tuple(p.EndlessMode, p.CurLevelFinished, p.Cleared, p.CountsAsCleared()),
              std::tuple(true, true, false, false));
    game.Tap("UISummary/MobileReturnToMainMenu");
    game.AwaitGone("UISummary");
    EXPECT_FALSE(CharacterData::GetData(1)->Cleared);
    EXPECT_FALSE(GameData::I().IsDifficultyUnlocked(2));
    EXPECT_FALSE(GameSaveData::GetData());
}

TEST_F(RelaunchTest, ALogOutInTheFirstBattleOfAnyModeKeepsTheRun)
{
    Launch game(folder.Path());
    GameData::I().UnlockEndlessDifficulty(1);
    GameData::I().UnlockFunMode();
    // Both modes are run in the same launch, so the second also shows that nothing of the first is
    // left behind.
    for (const auto& [endless, fun] : {std::pair(false, true), std::pair(true, false)}) {
        game.StartRun(Difficulty::One, endless, fun);
        const std::string brains = Describe(Player::I().Brains);
        game.LogOut();
        // After the log-out the player, the map and the HUD must all be gone, or the next account
        // would meet a run that is not its own.
        EXPECT_FALSE(Player::GetPlayer() || MapSceneManager::CurMapScene || Drive::FindNode("UICombatStage"));

        game.LogInAndContinue();
        game.AwaitBattle();
        const Player& p = Player::I();
        // The modes are read from the resumed player, so they must be part of the save; a level
        // count of 1 shows that the battle was not counted twice.
        EXPECT_EQ(std::tuple(p.EndlessMode, p.FunMode, p.CurLevelCount), std::tuple(endless, fun, 1));
        EXPECT_EQ(Describe(p.Brains), brains);
        // Leaves the resumed battle and returns to the title, from where the next mode can start.
        game.LogOut();
        game.Tap("UILoginGame/LoginBtn");
        game.Await("UIStartGame");
    }
}

TEST_F(RelaunchTest, WithoutTheNetworkThePlayerIsToldAndCanTryAgain)
{
    Launch game(folder.Path());
    GameData::I().UnlockDailyChallenge();
    // The path is named after the current player id, so it is taken before the log-out.
    const std::string bundle = PublisherCloudManager::path();
    game.LogOut();
    // Without this install's copy the login has to fetch the save.
    std::filesystem::remove(bundle);
    auto& platform = dynamic_cast<Online::LocalPlatform&>(PublisherModleMgr::Platform());
    // The fetch has two steps that can fail separately: listing the saves and downloading one.
    // Each entry turns its fault on or off.
    const std::function<void(bool)> faults[] = {
        [](bool on) { SetFault(Call::ListSaves, on ? Fault::Fail() : Fault()); },
        [&](bool on) { platform.SetDownloadsFail(on); },
    };
    for (const auto& fault : faults) {
        fault(true);
        game.Tap("UILoginGame/LoginBtn");
        EXPECT_EQ(game.Read("UIGeneralTip"), Localize("连接失败提示"));
        game.AwaitGone("UIGeneralTip");
        // A bundle written after a failed fetch would be taken for this install's own copy at the
        // next login and keep the cloud save from being fetched.
        EXPECT_FALSE(FileExists(bundle));
        fault(false);
    }
    // With both faults off the same button works again without a restart.
    game.Tap("UILoginGame/LoginBtn");

    // Without servers to ask there is no network time. The manager answers with a default DateTime
    // instead of falling back on the clock of the machine.
    Settings::I().timeServers.clear();
    game.Tap("UIStartGame/DailyChallengeBtn");
    EXPECT_THAT(game.Read("UIGeneralConfirmWindow"), testing::HasSubstr(Localize("连接失败提示")));
    EXPECT_EQ(DailyChallengeManager::I().GetCurrentTime(), DateTime());
}

TEST_F(RelaunchTest, TwoInstallsShareTheDayAndItsBoard)
{
    const Testing::TempFolder other;
    // Both installs name the same database file but different accounts, and each keeps its own
    // data folder. The settings have to be written before the launch that reads them.
    const auto install = [&](const Testing::TempFolder& home, const char* account) {
        WriteFileAtomic(home / "settings.yaml",
                        fmt::format("backend_address: {}\naccount_name: {}\n", folder / "shared.sqlite", account));
    };
    install(other, "Ada");
    install(folder, "Bo");
    // Unlocks the challenge, logs in anew and returns the text of the detail screen, by which the
    // two installs compare their day.
    const auto openDaily = [](Launch& game) {
        GameData::I().UnlockDailyChallenge();
        game.LogOut();
        game.Tap("UILoginGame/LoginBtn");
        game.Tap("UIStartGame/DailyChallengeBtn");
        game.Tap("UIDailyChallenge/DetailKbBtn");
        const std::string day = game.Read("UIDailyChallengeDetail");
        game.Tap("UIDailyChallengeDetail/MobileReturn");
        return day;
    };

    const std::string day = InEarlierLaunch(other.Path(), [&](Launch& game) {
        const std::string seen = openDaily(game);
        // Done before the start, so the one level won below finishes the daily run.
        MakeLastLevel(static_cast<int32_t>(Difficulty::Daily));
        game.Tap("StartGameBtn");
        game.AwaitBattle();
        game.WinLevel();
        Player& p = Player::I();
        // Takes the organs off the first brain before the summary, since the score rewards a run
        // that ends without them.
        for (const Ref<SkillNode>& chain : p.Brains.front()->Children())
            SkillNodeManager::I().DisconnectSkillNode(p, *chain, false);
        // Set between the win and the summary, which works out the score. Ten levels give 50, the
        // seven level-ups to level 8 give 14, and 21 * 60 seconds are 21 full minutes, so the run
        // ends in its 22nd.
        p.CurLevelCount = 10;
        p.Level = 8;
        p.PlayerGameData.GameElapsed = 21 * 60;
        game.GoOnToSummary();
        game.Tap("UISummary/MobileReturnToMainMenu");
        game.Await("UIStartGame");
        return seen;
    });

    Launch game(folder.Path());
    // The second install has its own folder and account, so an equal text means that the day's
    // challenge does not depend on either.
    EXPECT_EQ(openDaily(game), day);
    // 50 for the levels, 14 for the level-ups, 480 for a 22nd minute and 360 for doing without organs.
    EXPECT_EQ(game.Read("UnitsTrans"), "1|Ada|904");
}

} // namespace
} // namespace Velmora
