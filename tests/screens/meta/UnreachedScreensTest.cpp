/*
 * Opens screens directly, with the data they need, and checks how they behave at their limits:
 * ends of lists, empty offers and refused actions. Some actions are expected to log an error, and
 * the test then goes on with the same screen to show that it still works. Tests that involve
 * rewards or skills create a player first.
 */
#include "screens/ScreenTest.h"

#include "actors/ActorFactory.h"
#include "data/CsvManager.h"
#include "data/rows/MetaRows.h"
#include "progress/Player.h"
#include "screens/glossary/UITerms.h"
#include "screens/items/UIReplaceSkill.h"
#include "screens/items/UISelectReward.h"
#include "screens/lab/UICultivation.h"
#include "screens/lab/UIExperiment.h"
#include "screens/lab/UILab.h"
#include "shell/EventHub.h"
#include "skills/MapActorSkill.h"
#include "skills/potions/Potion.h"

namespace Velmora {
namespace {

using UnreachedScreensTest = ScreenTest;

TEST_F(UnreachedScreensTest, TheGlossaryFollowsItsList)
{
    const std::vector<const CsvTerm*> terms = CsvManager::I().GetCsvTerms().Values();
    OpenScreen<UITerms>("UITerms").ShowUI();
    // The first term is already selected, so moving up must leave it there.
    Press(HotkeyDefine::MoveUp);
    EXPECT_EQ(Read("DetailPanel/Heading"), terms.front()->name());
    Tap("UITerms/List/Content/[2]");
    EXPECT_EQ(Read("DetailPanel/Description"), terms[2]->desc());
    ExpectTidy("UITerms");
    // Starts from the third term, so as many presses as there are terms run past the end. The
    // selection must stop at the last one and not wrap.
    for (size_t i = 0; i < terms.size(); ++i)
        Press(HotkeyDefine::MoveDown);
    EXPECT_EQ(Read("DetailPanel/Heading"), terms.back()->name());
}

TEST_F(UnreachedScreensTest, TalentsRefuseSilentlyWithOrWithoutASelection)
{
    UILab& lab = OpenScreen<UILab>("UILab");
    lab.ShowUI();
    Press(HotkeyDefine::MoveLeft);
    EXPECT_EQ(lab.CurMode(), UILab::LabMode::Difficulty);
    ExpectTidy("UILab");

    OpenScreen<UICultivation>("UICultivation").ShowUI(1);
    Press(HotkeyDefine::MoveDown);
    // This attempt has no talent selected and the one after the next tap has; neither may raise a
    // tip.
    Tap("UICultivation/MobileUpgrade");
    Tap("UICultivation/List/Content/[1]");
    Tap("UICultivation/MobileUpgrade");
    EXPECT_FALSE(Shown("UIGeneralTip"));
    ExpectTidy("UICultivation");
}

TEST_F(UnreachedScreensTest, AnExperimentStartsABareRun)
{
    OpenScreen<UIExperiment>("UIExperiment").ShowUI(2, 0);
    Tap("UIExperiment/MobileSwitch");
    ExpectTidy("UIExperiment");
    Tap("EnterGameBtn");
    // The first argument of ShowUI is the character, and the switch on the screen has not replaced
    // it.
    EXPECT_EQ(Player::I().CharacterID, 2);
    EXPECT_EQ(Player::I().Brains.size(), 1u);
    EXPECT_FALSE(Shown("UIStartGame"));
}

TEST_F(UnreachedScreensTest, AChestPaysOutBeforeItsOfferAndAgainForGivingUp)
{
    // The payments go to the current player, so one must exist before the chest is opened.
    ActorFactory::I().CreateActor(101, 0, 0);
    const std::vector<int32_t> ids = CsvManager::I().GetCsvPotions().Keys();
    const std::vector potions{Make<Potion>(ids.front()), Make<Potion>(ids.back())};
    // The two amounts are paid at different times: 30 before the offer appears and 12 for giving
    // up, which adds up to the 42 checked at the end.
    EventHub::I().NotifyChestRewardForSelect(potions, ChestType::Gold, true, 30, 12);
    // The gain is shown first and the cards come later, so the offer has to be awaited after this
    // check.
    EXPECT_FALSE(Shown("RewardSelsObj"));
    ExpectTidy("UISelectReward", "Gain");
    Session().Await("RewardSelsObj", 2);
    EXPECT_EQ(Player::I().TechPoint, 30);
    ExpectTidy("UISelectReward");
    // Confirming logs an error and takes no potion. The offer stays open, and the rest of the test
    // depends on that.
    ExpectError("新技能", [this] { Press(HotkeyDefine::Confirm); });

    // The error does not keep the inventory from opening, as the next checks show.
    ExpectError("新技能", [this] { Press(HotkeyDefine::Inventory); });
    ExpectTidy("UIInventory");
    Tap("PotionPageBtn");
    EXPECT_TRUE(Shown("UIGeneralTip") && Shown("SkillListObj"));
    Tap("UIInventory/MobileReturn");

    Tap("UISelectReward/MobileGiveUp");
    EXPECT_EQ(Player::I().TechPoint, 42);
    EXPECT_FALSE(Shown("UISelectReward"));
}

TEST_F(UnreachedScreensTest, AStartingSkillCannotBeRerolledOrGivenUp)
{
    const Ref<Actor> player = ActorFactory::I().CreateActor(101, 0, 0);
    UISelectReward& screen = OpenScreen<UISelectReward>("UISelectReward");
    // Two skills fill two cards, numbered from 1, so Card2 is there and Card3 is not.
    screen.ShowInitialSkill({Make<MapActorSkill>(*player), Make<MapActorSkill>(*player)});
    EXPECT_TRUE(Shown("UISelectReward/Card2"));
    EXPECT_FALSE(Shown("UISelectReward/Card3") || Shown("UISelectReward/RerollBtn") || Shown("MobileGiveUp"));
    // Left from the first card wraps to the last: with two cards index 0 becomes 1.
    Press(HotkeyDefine::MoveLeft);
    EXPECT_EQ(screen.CurIndex, 1);
    ExpectTidy("UISelectReward", "Skills");
    // Both keys are refused: the offer stays, a tip appears and the inventory does not open.
    Press(HotkeyDefine::GiveUp);
    Press(HotkeyDefine::Inventory);
    EXPECT_TRUE(Shown("UISelectReward") && Shown("UIGeneralTip") && !Shown("UIInventory"));

    // With no cards there is nothing to wrap around, and the index has to stay 0.
    screen.ShowActorSkillsRetain({});
    Press(HotkeyDefine::MoveRight);
    EXPECT_EQ(screen.CurIndex, 0);
}

TEST_F(UnreachedScreensTest, ReplacingASkillOnlyReportsThatThereIsNone)
{
    UIReplaceSkill& screen = OpenScreen<UIReplaceSkill>("UIReplaceSkill");
    Press(HotkeyDefine::MoveLeft);
    // Left from the first slot wraps to the last, index 5 of six.
    EXPECT_EQ(screen.Index, 5);
    ExpectTidy("UIReplaceSkill");
    ExpectError("新技能", [this] { Press(HotkeyDefine::Confirm); });
}

} // namespace
} // namespace Velmora
