/*
 * Takes the daily challenge from the title screen through its leaderboard and details to the run
 * itself, and tests the fetch of the time it depends on. The fixtures build on one another: the
 * base one opens the screen by way of the title, the offline one points the game at time servers
 * that stay silent and measures frames by the real clock, and the midnight one starts shortly
 * before the date changes.
 */
#include "screens/ScreenTest.h"

#include "app/Settings.h"
#include "data/text/Localize.h"
#include "engine/app/Application.h"
#include "online/local/LocalBackend.h"
#include "progress/Player.h"
#include "progress/daily/DailyChallengeManager.h"
#include "progress/publisher/PublisherLeaderboardMgr.h"
#include "screens/daily/UIDailyChallenge.h"
#include "screens/start/UIStartGame.h"
#include "support/LoopbackServer.h"

#include <chrono>
#include <gmock/gmock.h>
#include <thread>

namespace Velmora {
namespace {

class DailyChallengeTest : public ScreenTest {
protected:
    using ScreenTest::ScreenTest;

    // The title is shown again after the unlocking, so that its button can be tapped. The
    // challenge screen appears only after the fetch, hence the wait.
    void Open()
    {
        GameData::I().UnlockDailyChallenge();
        OpenScreen<UIStartGame>("UIStartGame").ShowUI();
        Tap("UIStartGame/DailyChallengeBtn");
        Session().Await("UIDailyChallenge", 10);
        Session().Step();
    }
};

TEST_F(DailyChallengeTest, PagesThroughTheBoardAndFindsTheOwnRow)
{
    Online::LocalBackend backend(Application::I().DataFolder() + "/backend.sqlite");
    // Scores run from 2400.5 down to 100.5 in steps of 100. Ten rivals, down to 1500.5, beat the
    // player's 1450 and the next has 1400.5, so the own rank is 11 and the last rival has rank 25.
    for (int i = 0; i < 24; ++i) {
        // The first name carries tags, which the board must show as they were typed and not apply.
        const Online::User rival = backend.LogIn("elsewhere", i == 0 ? "<b>Ace</b>" : fmt::format("Rival {}", i));
        backend.PutScore(rival.objectId, PublisherLeaderboardMgr::LeaderboardName, 2400.5 - 100 * i, true);
    }
    PublisherLeaderboardMgr::I().UpdateScore(1450, nullptr);
    Open();
    EXPECT_EQ(Read("UIDailyChallenge/DateText"), "-2026/1/15-");
    // Only hours and minutes are compared, as the seconds depend on how long opening took.
    EXPECT_TRUE(Read("UIDailyChallenge/LeftTimeText").starts_with("11:59:"));
    EXPECT_EQ(Read("UnitsTrans/Row1"), "1|<b>Ace</b>|2400");
    EXPECT_TRUE(Shown("Row3/Rank3Obj"));
    EXPECT_FALSE(Shown("Row4/Rank3Obj") || Shown("LeftPageBtn"));
    ExpectTidy("UIDailyChallenge");

    Tap("SelfRankBtn");
    EXPECT_TRUE(Shown("Row1/SelfRankSignObj") && !Shown("Row1/OddBgObj"));
    EXPECT_EQ(Read("Row1/RankText"), "11");
    ExpectTidy("UIDailyChallenge", "Own");
    Tap("RightPageBtn");
    // A page holds ten rows: the one before began at rank 11, so this one begins at 21 and rank 25
    // is in its fifth row. The score of 100.5 is shown without its fraction.
    EXPECT_EQ(Read("UnitsTrans/Row5"), "25|Rival 23|100");
    EXPECT_FALSE(Shown("Row6/ContentObj") || Shown("RightPageBtn"));

    Tap("FriendBtn");
    EXPECT_EQ(Read("UnitsTrans"), "");
    // With no rows on the friends board there is no own row to go to, and a tip says so.
    Tap("SelfRankBtn");
    EXPECT_TRUE(Shown("UIGeneralTip"));
    Tap("GlobalBtn");
    EXPECT_EQ(Read("Row1/EliteRankText"), "1");
}

TEST_F(DailyChallengeTest, StartsTheDaysRun)
{
    // Needed for the tutorial awaited below, which has to pop up over the combat stage.
    ForgetTutorials();
    Open();
    EXPECT_EQ(Read("UnitsTrans"), "");
    const std::string character = Read("UIDailyChallenge/CharacterText");
    Tap("DetailKbBtn");
    EXPECT_EQ(Read("UIDailyChallengeDetail/CharacterNameText"), character);
    ExpectTidy("UIDailyChallengeDetail");
    Tap("UIDailyChallengeDetail/MobileReturn");

    Tap("StartGameBtn");
    EXPECT_FALSE(Shown("UIStartGame") || Shown("UIDailyChallenge"));
    EXPECT_TRUE(Player::I().DailyChallenge);
    EXPECT_EQ(Player::I().PlayerGameData.Difficulty, Difficulty::Daily);
    Session().Await("UITutorial", 10);
    Tap("UITutorial/MobileReturn");
    EXPECT_EQ(UIManager::I().TopUI()->Owner().name, "UICombatStage");
}

TEST_F(DailyChallengeTest, ShowsGlossaryWordsWithoutTheirMarkUp)
{
    DailyChallengeContent day = DailyChallengeManager::I().RandomChallengeContent(DateTime::FromDate(2026, 1, 15));
    day.CharacterID = 1; // each of the three has a glossary word
    day.Buff = 1004;
    day.Debuff = 2006;
    OpenScreen<UIDailyChallenge>("UIDailyChallenge").ShowUI(day);
    Tap("DetailKbBtn");
    // Looks for the end of a tag, which an opening and a closing one have in common.
    for (const char* screen : {"UIDailyChallenge", "UIDailyChallengeDetail"})
        EXPECT_EQ(Read(screen).find("term>"), std::string::npos) << Read(screen);
}

// Time servers that take the request and never answer, as on a network that drops packets. Frames run at about a
// hundred a second of real time, because the servers' limits are real time.
class DailyChallengeOfflineTest : public DailyChallengeTest {
protected:
    using Seconds = std::chrono::duration<double>;

    DailyChallengeOfflineTest() : DailyChallengeTest({.awaitThreads = false})
    {
        // The members are initialised before this body runs, so the silent server already has its
        // address and the original list is already in kept. All three entries lead to the same
        // server.
        Settings::I().timeServers.assign(3, silent.Address());
        GameData::I().UnlockDailyChallenge();
        OpenScreen<UIStartGame>("UIStartGame").ShowUI();
    }
    ~DailyChallengeOfflineTest() override { Settings::I().timeServers = kept; }

    // Runs frames for that long, or until the condition holds; returns how long that took.
    Seconds RunFor(Seconds limit, const std::function<bool()>& until)
    {
        // The condition is tested before each frame, so one that already holds runs none. The
        // pause of 10 ms lies outside the measured frame and does not count towards longestFrame.
        const auto start = std::chrono::steady_clock::now();
        while (!until() && std::chrono::steady_clock::now() - start < limit) {
            const auto frameStart = std::chrono::steady_clock::now();
            Session().Step();
            longestFrame = std::max<Seconds>(longestFrame, std::chrono::steady_clock::now() - frameStart);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::chrono::steady_clock::now() - start;
    }

    // The window alone proves nothing, because the wait for the fetch is shown in the same one;
    // the text tells them apart.
    bool Failed()
    {
        return Shown("UIGeneralConfirmWindow") &&
               Read("UIGeneralConfirmWindow").find(Localize("连接失败提示")) != std::string::npos;
    }

    const Seconds limit = DailyChallengeManager::TimeRequestLimit;
    Testing::LoopbackServer silent{SOCK_DGRAM};
    // The time servers are a shared setting, so the destructor puts this copy back for later
    // tests.
    const std::vector<std::string> kept = Settings::I().timeServers;
    Seconds longestFrame{0};
};

TEST_F(DailyChallengeOfflineTest, TheWaitGoesOnInFramesEndsAtTheLimitAndCanBeLeft)
{
    // Back leaves the wait at once, and the failure that comes later is not shown.
    const auto tapped = std::chrono::steady_clock::now();
    Tap("UIStartGame/DailyChallengeBtn");
    EXPECT_THAT(Read("UIGeneralConfirmWindow"), testing::HasSubstr(Localize("获取每日挑战数据提示")));
    Tap("UIGeneralConfirmWindow/MobileReturn");
    EXPECT_FALSE(Shown("UIGeneralConfirmWindow"));
    EXPECT_LT(Seconds(std::chrono::steady_clock::now() - tapped), Seconds(1));
    // Runs past the limit, so that a failure of the abandoned fetch would have had time to show.
    RunFor(limit + Seconds(1), [] { return false; });
    EXPECT_FALSE(Shown("UIGeneralConfirmWindow") || Shown("UIDailyChallenge"));

    // Waiting on, the player sees the fetch until the overall limit, and then the usual message.
    Tap("UIStartGame/DailyChallengeBtn");
    // Allows twice the limit, so a fetch that ends late is measured and fails the bounds below,
    // rather than merely being cut off.
    const Seconds waited = RunFor(2 * limit, [this] { return Failed(); });
    EXPECT_TRUE(Failed());
    EXPECT_GT(waited, limit - Seconds(0.2));
    EXPECT_LT(waited, limit + Seconds(1));
    // A request that blocked the game would show up as one very long frame, even if the total wait
    // were right.
    EXPECT_LT(longestFrame, Seconds(0.5));
    EXPECT_EQ(DailyChallengeManager::I().GetCurrentTime(), DateTime());
}

class DailyChallengeAtMidnightTest : public DailyChallengeTest {
protected:
    // Leaves 20 seconds until midnight: enough to open the screen on the old day, and little to
    // wait for the new one.
    DailyChallengeAtMidnightTest()
        : DailyChallengeTest({.dataFolder = {}, .date = DateTime::FromDate(2026, 1, 15, 23, 59, 40)})
    {
    }
};

TEST_F(DailyChallengeAtMidnightTest, FetchesTheNewDay)
{
    Open();
    EXPECT_EQ(Read("UIDailyChallenge/DateText"), "-2026/1/15-");
    // The screen has to go away first and then return with the new date; waiting for the date
    // alone would not notice if it had never closed.
    EXPECT_TRUE(Session().RunUntil([this] { return !Shown("UIDailyChallenge"); }, 20));
    EXPECT_TRUE(
        Session().RunUntil([this] { return Shown("UIDailyChallenge") && Read("DateText") == "-2026/1/16-"; }, 10));
}

} // namespace
} // namespace Velmora
