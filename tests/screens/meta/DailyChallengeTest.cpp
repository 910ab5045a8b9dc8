#include "screens/ScreenTest.h"

#include "engine/app/Application.h"
#include "online/local/LocalBackend.h"
#include "progress/Player.h"
#include "progress/daily/DailyChallengeManager.h"
#include "progress/publisher/PublisherLeaderboardMgr.h"
#include "screens/daily/UIDailyChallenge.h"
#include "screens/start/UIStartGame.h"

namespace Velmora {
namespace {

class DailyChallengeTest : public ScreenTest {
protected:
    using ScreenTest::ScreenTest;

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
    for (int i = 0; i < 24; ++i) {
        const Online::User rival = backend.LogIn("elsewhere", i == 0 ? "<b>Ace</b>" : fmt::format("Rival {}", i));
        backend.PutScore(rival.objectId, PublisherLeaderboardMgr::LeaderboardName, 2400.5 - 100 * i, true);
    }
    PublisherLeaderboardMgr::I().UpdateScore(1450, nullptr);
    Open();
    EXPECT_EQ(Read("UIDailyChallenge/DateText"), "-2026/1/15-");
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
    EXPECT_EQ(Read("UnitsTrans/Row5"), "25|Rival 23|100");
    EXPECT_FALSE(Shown("Row6/ContentObj") || Shown("RightPageBtn"));

    Tap("FriendBtn");
    EXPECT_EQ(Read("UnitsTrans"), "");
    Tap("SelfRankBtn");
    EXPECT_TRUE(Shown("UIGeneralTip"));
    Tap("GlobalBtn");
    EXPECT_EQ(Read("Row1/EliteRankText"), "1");
}

TEST_F(DailyChallengeTest, StartsTheDaysRun)
{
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
    for (const char* screen : {"UIDailyChallenge", "UIDailyChallengeDetail"})
        EXPECT_EQ(Read(screen).find("term>"), std::string::npos) << Read(screen);
}

class DailyChallengeAtMidnightTest : public DailyChallengeTest {
protected:
    DailyChallengeAtMidnightTest()
        : DailyChallengeTest({.dataFolder = {}, .date = DateTime::FromDate(2026, 1, 15, 23, 59, 40)})
    {
    }
};

TEST_F(DailyChallengeAtMidnightTest, FetchesTheNewDay)
{
    Open();
    EXPECT_EQ(Read("UIDailyChallenge/DateText"), "-2026/1/15-");
    EXPECT_TRUE(Session().RunUntil([this] { return !Shown("UIDailyChallenge"); }, 20));
    EXPECT_TRUE(
        Session().RunUntil([this] { return Shown("UIDailyChallenge") && Read("DateText") == "-2026/1/16-"; }, 10));
}

} // namespace
} // namespace Velmora
