/*
 * Drives the fun mode, training and contact screens and checks both the widgets and what leaving a
 * screen stores or raises. Fun mode writes its bans when it closes and refuses to close while a
 * kind has all its listed organs banned. The training screen raises its refresh event on return,
 * and only after a change. Several tests open a screen twice, so the second visit starts from what
 * the first one stored.
 */
#include "screens/ScreenTest.h"

#include "app/Settings.h"
#include "data/CsvManager.h"
#include "data/rows/WeightRows.h"
#include "engine/app/Application.h"
#include "nodegraph/SkillBigNodeType.h"
#include "progress/saves/GameDataManager.h"
#include "screens/funmode/FunModeOrganPool.h"
#include "screens/funmode/UIFunMode.h"
#include "screens/training/UITrainingSetting.h"
#include "shell/EventHub.h"

namespace Velmora {
namespace {

using OptionScreensTest = ScreenTest;

TEST_F(OptionScreensTest, FunModeStoresBansButKeepsOneOrganOfEachKind)
{
    OpenScreen<UIFunMode>("UIFunMode").ShowUI();
    Tap("EffectorPool/ContentTrans/[1]");
    int triggers = 0;
    // Walks the cells until an index has no node, so the counter ends as the number of listed
    // triggers, and all of them are banned by then.
    for (; Shown(fmt::format("TriggerPool/ContentTrans/[{}]", triggers)); ++triggers)
        Tap(fmt::format("TriggerPool/ContentTrans/[{}]", triggers));
    EXPECT_EQ(triggers, 6) << "locked organs are not listed";
    Tap("UIFunMode/MobileReturn");
    // With no trigger left the return is refused: the screen stays, a tip appears, and not even
    // the effector ban is stored.
    EXPECT_TRUE(Shown("UIFunMode") && Shown("UIGeneralTip"));
    EXPECT_TRUE(GameData::I().FunModeAllBannedOrgans.empty());

    // A second tap lifts the ban. Five triggers and the one effector stay banned, which makes the
    // six ids expected below.
    Tap("TriggerPool/ContentTrans/[0]");
    Tap("UIFunMode/MobileReturn");
    EXPECT_EQ(GameData::I().FunModeAllBannedOrgans, (std::vector{2, 4, 5, 6, 9, 17}));

    // Locked organs are left out of the grids, so these have to be unlocked before the screen is
    // opened again.
    for (const int32_t organ : {7, 8, 10, 18})
        GameData::I().UnlockOrgan(organ);
    OpenScreen<UIFunMode>("UIFunMode").ShowUI();
    Session().Run(2);
    ExpectTidy("UIFunMode");
    Tap("UIFunMode/MobileResetReserve");
    Tap("UIFunMode/MobileReturn");
    // Six bans were stored by the earlier return, so an empty list shows that the reset reaches
    // the saved data and not just the cells.
    EXPECT_TRUE(GameData::I().FunModeAllBannedOrgans.empty());
}

TEST_F(OptionScreensTest, FunModeClosesWhenAKindListsNoOrgan)
{
    // Every effector still locked: none is listed, so none being banned does not count as all of them.
    for (const auto& [id, row] : CsvManager::I().GetCsvWeightSkillOrganDics())
        if (row->big_node_type == SkillBigNodeType::Effector)
            CsvManager::I().CsvWeightSkillOrganDic.Edit(id).need_unlock = true;
    OpenScreen<UIFunMode>("UIFunMode").ShowUI();
    EXPECT_FALSE(Shown("EffectorPool/ContentTrans/[0]"));
    Tap("TriggerPool/ContentTrans/[0]");
    Tap("UIFunMode/MobileReturn");
    EXPECT_FALSE(Shown("UIFunMode"));
    EXPECT_FALSE(Shown("UIGeneralTip"));
    EXPECT_EQ(GameData::I().FunModeBannedTriggers.size(), 1u);
    // The full list equals the trigger list, so the empty effector grid has added no id to it.
    EXPECT_EQ(GameData::I().FunModeAllBannedOrgans, GameData::I().FunModeBannedTriggers);
}

TEST_F(OptionScreensTest, FunModeKeysCrossBetweenTheGrids)
{
    using enum HotkeyDefine;
    UIFunMode& screen = OpenScreen<UIFunMode>("UIFunMode");
    screen.ShowUI();
    const struct {
        HotkeyDefine key;
        const char* pool;
        // The selection carries over from step to step, so the order of the rows matters. The six
        // triggers stand three to a row: down leads from 2 to 5, and down again leaves the grid
        // for the effectors. At an outer edge, as with right from 5, the selection stays put.
        int32_t index;
    } steps[] = {{MoveLeft, "TriggerPool", 0},   {MoveUp, "TriggerPool", 0},   {MoveRight, "TriggerPool", 1},
                 {MoveRight, "TriggerPool", 2},  {MoveDown, "TriggerPool", 5}, {MoveDown, "EffectorPool", 1},
                 {MoveRight, "EffectorPool", 2}, {MoveUp, "TriggerPool", 5},   {MoveRight, "TriggerPool", 5}};
    for (const auto& step : steps) {
        Press(step.key);
        EXPECT_EQ(screen.CurPool()->Owner().name, step.pool);
        EXPECT_EQ(screen.CurPool()->CurIndex, step.index);
    }
}

TEST_F(OptionScreensTest, TrainingOptionsWrapAndRefreshTheDummiesOnlyAfterAChange)
{
    int refreshes = 0;
    // The counter is shared by both visits: it must read 0 after the first return and 1 after the
    // second.
    EventHub::I().OnRefreshPuppeg.Add([&] { ++refreshes; });
    // The value lies outside the known options, and the screen must still open and let the arrows
    // work.
    GameData::I().TrainHPOption = static_cast<TrainHPOption>(77); // as from a damaged save
    OpenScreen<UITrainingSetting>("UITrainingSetting").ShowUI();
    EXPECT_EQ(Read("Respawn/Value"), "Never");
    EXPECT_FALSE(Shown("FrequencyUnitObj"));
    // The first tap leads from the unknown value to 20, and the fourth completes the round. The
    // option then counts as unchanged, which is why the return below raises no refresh.
    for (const char* health : {"20", "100", "1500", "9999999"}) {
        Tap("Health/RightArrow");
        EXPECT_EQ(Read("Health/Value"), health);
    }
    Tap("UITrainingSetting/ReturnBtn");
    EXPECT_EQ(refreshes, 0);

    OpenScreen<UITrainingSetting>("UITrainingSetting").ShowUI();
    // One step left from "Never" wraps round to High, so a single tap is both the test of the wrap
    // and the change that causes one refresh.
    Tap("Respawn/LeftArrow");
    EXPECT_EQ(GameData::I().TrainFrequencyOption, TrainFrequencyOption::High);
    ExpectTidy("UITrainingSetting");
    Tap("UITrainingSetting/ReturnBtn");
    EXPECT_EQ(refreshes, 1);
}

TEST_F(OptionScreensTest, ContactOpensTheAddressesOfTheLanguage)
{
    Settings::I().chatGroupLink = "https://group.invalid";
    Settings::I().chatServerLink = "https://server.invalid";
    Settings::I().supportLinks = {"https://support.invalid"};
    for (const auto language : {GameLanguage::Chinese_Simplified, GameLanguage::English, GameLanguage::Germany}) {
        // The language must be set before the screen is opened, since it decides which address is
        // offered and whether the gratitude text is there.
        GameDataManager::I().SetLanguage(language);
        Tap("UIStartGame/ContactUsBtn");
        EXPECT_EQ(Shown("GratitudeObj"), language == GameLanguage::Germany);
        ExpectTidy("UIContactUs", std::to_string(static_cast<int>(language)));
        Press(HotkeyDefine::MoveDown);
        Press(HotkeyDefine::Confirm);
        Tap("UIContactUs/MobileReturn");
    }
    // One address per pass, in the order of the loop: the group for Simplified Chinese, the server
    // for English, the support link for German.
    EXPECT_EQ(Application::I().OpenedUrls(),
              (std::vector<std::string>{"https://group.invalid", "https://server.invalid", "https://support.invalid"}));
}

} // namespace
} // namespace Velmora
