// The workshop inside a real run, reached as a player reaches it.

#include "drive/NodePath.h"
#include "drive/Sight.h"
#include "engine/app/Preferences.h"
#include "screens/tutorial/UITutorial.h"
#include "support/TempFolder.h"
#include "workshop/WorkshopTest.h"

namespace Velmora {
namespace {

class RealRun {
public:
    explicit RealRun(const std::string& dataFolder = {}) : m_game({.dataFolder = dataFolder})
    {
        // Marks all eight lessons as done before the run starts, so that no tutorial gets in the
        // way of the taps.
        for (int32_t lesson = 1; lesson <= 8; ++lesson)
            Preferences::I().SetInt(UITutorial::GetTutorialName(lesson), 1);
        session.Await("UIStartGame", 30);
        finger.Tap("StartOrContinueBtn");
    }

    void Tap(std::initializer_list<const char*> targets)
    {
        for (const char* target : targets)
            finger.Tap(target);
    }

    // Sits out the first level and takes whatever is offered after it.
    void ReachTheLobby()
    {
        Tap({"UISelectCharacter/MobileConfirm", "EnterGameBtn"});
        session.Await("UICombatStage", 10);
        // Nobody steers during the level, so the character has to survive without help.
        Player::I().GodMode = true;
        // Looks once per second of session time and gives up after 120 rounds, so a run that gets
        // stuck cannot hang the test.
        for (int second = 0; second < 120 && !Drive::FindNode("UILobby"); ++second) {
            // The detour opens the workshop from the offered node and closes it again before
            // confirming. This is the "offer" route that the first test below is named for.
            if (Drive::FindNode("UISelectSkillNodeReward"))
                Tap({"UISelectSkillNodeReward/MobileSkillNode", "BasedOnSkillNodeObj", "MobileCloseBtn",
                     "UISelectSkillNodeReward/MobileConfirm"});
            for (const char* onward : {"UIGameResult/BgBtn", "UILevelReward/MobileContinue"})
                if (Drive::FindNode(onward))
                    finger.Tap(onward);
            session.Run(1);
        }
    }

    static UISkillWorkshop& Workshop() { return Require(UIManager::I().GetUIContent<UISkillWorkshop>()); }

private:
    // Declared ahead of session and finger because members are built in order of declaration:
    // session refers into the game, and finger to session.
    Drive::GameSession m_game;

public:
    Drive::Session& session = m_game.Get();
    Drive::Finger finger{session, 0};
};

TEST(Run, TheWorkshopOpensFromAnOfferTheLobbyTheShopAndTheTrainingRoom)
{
    RealRun run;
    run.ReachTheLobby();
    run.Tap({"UILobby/WorkshopBtn"});
    // The whole starting chain is in view.
    ASSERT_FALSE(RealRun::Workshop().SkillNodeIcons().empty());
    // The canvas is 540 high, so an icon whose upper edge is below that has not run off the top.
    for (const Ref<SkillNodeIcon>& icon : RealRun::Workshop().SkillNodeIcons())
        EXPECT_LT(Drive::CanvasRectOf(icon->Owner()).YMax(), 540);
    run.Tap({"MobileCloseBtn"});
    run.Tap({"UILobby/ShopBtn", "UIShop/MobileSkillNode", "MobileCloseBtn", "UIShop/MobileReturn"});
    run.Tap({"UILobby/TrainLevelBtn"});
    run.session.Await("UICombatStage/MobileSkillNode", 10);
    run.Tap({"UICombatStage/MobileSkillNode", "MobileCloseBtn"});
    // Gives the equipped chain time to start working before the first child of the brain is
    // checked.
    run.session.Run(3);
    EXPECT_TRUE(Player::I().Brains.front()->Children().at(0)->Effecting);
}

TEST(Run, TheSummaryOpensTheReadOnlyView)
{
    RealRun run;
    run.ReachTheLobby();
    // Giving up from the lobby's pause menu is a short way to the result screen, from which the
    // summary opens.
    run.Tap({"UILobby/MobilePause", "GiveUpBtn", "UIGeneralConfirmWindow/MobileConfirm"});
    run.session.Await("UIGameResult/HintObj", 10);
    run.Tap({"UIGameResult/BgBtn"});
    run.Tap({"UISummary/MobileInventory", "UISkillViewOnly/SelFrameObj", "UISkillViewOnly/CloseBtn"});
    EXPECT_EQ(Drive::FindNode("UISkillViewOnly"), nullptr);
}

// The first sitting, run in a process of its own. It moves the starting chain from the map into
// storage and leaves the result in the data folder.
void StoreTheFirstChainAndQuit(const std::string& dataFolder)
{
    RealRun run(dataFolder);
    run.ReachTheLobby();
    run.Tap({"UILobby/WorkshopBtn"});
    run.finger.Press(Drive::PathOf(RealRun::Workshop().SkillNodeIcons().at(0)->Owner()));
    // The icon is held for over a second before it moves, which picks up the whole chain: the
    // second sitting finds at least two icons in one stored unit.
    run.session.Run(1.1f);
    run.finger.Move("830,420", 0.3f);
    run.finger.Release();
    run.Tap({"MobileCloseBtn"});
    run.session.Quit();
    // Ends the process at once with the code the parent expects, without running the destructors
    // of a game that has already quit.
    std::_Exit(0);
}

TEST(Run, EditsSurviveQuittingAndContinuing)
{
    const Testing::TempFolder folder;
    // The game boots once in a process, so the first sitting has its own.
    ASSERT_EXIT(StoreTheFirstChainAndQuit(folder.Path()), testing::ExitedWithCode(0), "");

    RealRun run(folder.Path());
    run.Tap({"UILobby/WorkshopBtn"});
    EXPECT_TRUE(RealRun::Workshop().SkillNodeIcons().empty());
    EXPECT_FALSE(RealRun::Workshop().mobileNodeIcons.empty());
    EXPECT_GE(RealRun::Workshop().mobileComponentUnits.at(0)->SkillNodeIcons().size(), 2u);
}

} // namespace
} // namespace Velmora
