/*
 * Drives the title screen and what it leads to by taps and hotkeys: a failed login, moving between
 * buttons, quitting, a cancelled daily fetch and a carousel tile in motion. TitleTest is just
 * another name for the ScreenTest fixture, whose helpers do the work.
 */
#include "screens/ScreenTest.h"

#include "data/text/Localize.h"
#include "engine/app/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "online/local/LocalPlatform.h"
#include "screens/newrun/SelCharacterUnit.h"
#include "screens/start/UIStartGame.h"
#include "ui/widgets/VelmoraButton.h"

namespace Velmora {
namespace {

using TitleTest = ScreenTest;

TEST_F(TitleTest, ALoginThatCannotReachTheSaveSaysSoAndCanBeRepeated)
{
    Play("tap MenuBtn\n tap LogOutBtn\n wait UILoginGame/LoginBtn");
    ExpectTidy("UILoginGame");
    // The fault stays in force until it is replaced, so the retry below has to clear it with an
    // empty one first.
    Platform().SetFault(Online::Call::ListSaves, Online::Fault::Fail());
    Tap("LoginBtn");
    EXPECT_EQ(Read("UIGeneralTip"), Localize("连接失败提示"));
    EXPECT_FALSE(Shown("UIStartGame") || Shown("LoadingImg"));

    Platform().SetFault(Online::Call::ListSaves, {});
    Play("tap LoginBtn\n wait UIStartGame");
}

TEST_F(TitleTest, KeysReachOnlyTheButtonsThatAreShownAndTheExitButtonQuits)
{
    using enum HotkeyDefine;
    UIStartGame& title = OpenScreen<UIStartGame>("UIStartGame");
    // Press runs no frame after the key, so the selection is read as the key itself left it.
    const auto after = [&](HotkeyDefine key) {
        Press(key);
        return title.CurSelBtn()->Owner().name;
    };
    EXPECT_EQ(after(MoveDown), "StartOrContinueBtn");
    EXPECT_EQ(after(MoveLeft), "CollectionBtn");
    EXPECT_EQ(after(MoveUp), "CollectionBtn");
    GameData::I().UnlockDailyChallenge();
    // Shown again so that the title takes up the unlocked button: MoveUp from CollectionBtn stayed
    // put before and now reaches DailyChallengeBtn.
    title.ShowUI();
    EXPECT_EQ(after(MoveLeft), "CollectionBtn");
    EXPECT_EQ(after(MoveUp), "DailyChallengeBtn");
    EXPECT_EQ(after(MoveDown), "CollectionBtn");
    Press(Confirm);
    EXPECT_TRUE(Shown("UIGallery"));
    Press(Escape);

    ExpectTidy("UIStartGame");
    Tap("AgeTipBtn");
    ExpectTidy("UIGeneralConfirmWindow");
    Play("tap UIGeneralConfirmWindow/MobileConfirm\n tap ExitBtn");
    EXPECT_TRUE(Session().HasQuit());
}

TEST_F(TitleTest, ACancelledDailyFetchOpensNothingAndAnUnsetLinkSaysSo)
{
    GameData::I().UnlockDailyChallenge();
    OpenScreen<UIStartGame>("UIStartGame").ShowUI();
    // The run of 3 leaves time for a late result of the cancelled fetch to arrive.
    Play(R"(tap DailyChallengeBtn
            tap UIGeneralConfirmWindow/MobileReturn
            run 3
            absent UIDailyChallenge
            tap ContactUsBtn
            tap JoinBtn)");
    EXPECT_EQ(Read("UIGeneralTip"), Localize("link.none"));
    EXPECT_TRUE(Application::I().OpenedUrls().empty());
}

TEST_F(TitleTest, ATileThatWrapsRoundTheCarouselIsHiddenOnItsWayToTheEdge)
{
    auto& tile =
        Require(UIManager::I().LoadUIContent<SelCharacterUnit>("SelCharacterUnit", &Session().Await("UIStartGame", 1)));
    tile.SetAniParams(400, 20);
    tile.SetPosition(-100);
    // Going left from -100 to 100 means leaving at the left and coming back from the right, so the
    // tile is first beyond 100 and unseen.
    tile.MoveLeftTo(100);
    Run(0.1f);
    EXPECT_EQ(tile.Owner().Get<CanvasGroup>()->alpha, 0);
    EXPECT_GT(tile.Owner().LocalPosition().x, 100);
    Run(0.3f);
    EXPECT_EQ(tile.Owner().Get<CanvasGroup>()->alpha, 1);
    EXPECT_FLOAT_EQ(tile.Owner().LocalPosition().x, 100);
}

} // namespace
} // namespace Velmora
