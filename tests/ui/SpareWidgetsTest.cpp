// Widgets that no screen of ordinary play shows, so that nothing else would notice them breaking.

#include "InterfaceTest.h"

#include "data/CsvManager.h"
#include "data/rows/LootRows.h"
#include "engine/input/Input.h"
#include "progress/diagnostics/FPSMonitor.h"
#include "progress/diagnostics/TouchDebug.h"
#include "shell/GameDriver.h"
#include "skills/MapActorSkill.h"
#include "skills/SkillInterfaces.h"
#include "support/game/TableRows.h"
#include "ui/hud/SkillIconForCombat.h"
#include "ui/info/PotionModifierUnit.h"
#include "ui/info/SkillSummaryDataUnit.h"

namespace Velmora {

namespace {

using SpareWidgetsTest = InterfaceTest;

TEST_F(SpareWidgetsTest, ACooldownSweepWaitsOutAFreeze)
{
    // The skill does nothing by itself: the icon learns of the cooldown's start and end from the
    // two events sent below.
    struct Dash : MapActorSkill, ICooldown {
        using MapActorSkill::MapActorSkill;
        void ExcuteSkill() override {}
        void TriggerCooldown() override {}
    };
    const Ref<Dash> dash = Make<Dash>(*player);
    auto& icon = Place<SkillIconForCombat>("extends: ui/hud/SkillIconForCombat");
    const Image& cover = Require(Node(icon, "CooldownImg").Get<Image>());
    icon.SetSkill(dash.Get());
    EventHub::I().NotifyActorSkillCooldownStart(*dash, 4);
    Play(1);
    GameDriver::I().SetTimeFreeze(true);
    Play(1);
    // One of four seconds has passed, so three quarters are still covered; the frozen second does
    // not count. Two more seconds leave one quarter.
    EXPECT_NEAR(cover.fillAmount, 0.75f, 0.02f);
    GameDriver::I().SetTimeFreeze(false);
    Play(2);
    EXPECT_NEAR(cover.fillAmount, 0.25f, 0.02f);

    // The end arrives a second before the sweep would have finished, and must clear the cover at
    // once.
    EventHub::I().NotifyActorSkillCooldownEnd(*dash);
    EXPECT_TRUE(cover.fillAmount == 0 && Node(icon, "ReadyAni").IsActive());
    Play(1.5f);
    EXPECT_FALSE(Node(icon, "ReadyAni").IsActive());
}

TEST_F(SpareWidgetsTest, LinesShowTheirSignsAndRates)
{
    CsvManager& tables = CsvManager::I();
    auto& modifier = Place<PotionModifierUnit>("extends: kit/PotionModifierLine");
    const int32_t id = tables.CsvPotionModifierDic.Keys().front();
    // Percent rows multiply by 100 and add the sign, so 0.5 reads "+50%". Zero counts as positive
    // and reads "+0".
    for (const auto& [percent, value, text] : {std::tuple(true, 0.5f, "+50%"), {false, -2, "-2"}, {false, 0, "+0"}}) {
        EditRow(tables.CsvPotionModifierDic, id).percent = percent;
        modifier.Show(id, value);
        EXPECT_EQ(Reading(Node(modifier, "ValueText")), text);
    }

    auto& summary = Place<SkillSummaryDataUnit>("extends: kit/SkillSummaryLine");
    const CsvLootInfo& loot = *tables.CsvLootInfoDic.Values().front();
    // 75 seconds read as 01:15, and 1000 over 75 seconds is 13.3, shown as 13.
    summary.Show(loot, 2, 75, 1000);
    EXPECT_EQ(Reading(summary.Owner()), loot.name() + "|2|01:15|1000|13");
    // A time of zero must give a rate of 0 instead of a division by zero.
    summary.Show(loot, 2, 0, 1000);
    EXPECT_EQ(Reading(Node(summary, "DpsText")), "0");
}

TEST_F(SpareWidgetsTest, TheFrameRateClimbsOverItsFirstTenSamples)
{
    // The dot points the monitor at the text on its own object, which is why the owner can be read
    // directly.
    auto& monitor = Place<FPSMonitor>("{extends: kit/Number, FPSMonitor: {Text: .}}");
    // Both readings fall within the climb: 10 after 0.6 seconds and 50 after 3.1 seconds in all. A
    // low figure just after the start therefore says nothing about the real frame rate.
    Play(0.6f);
    EXPECT_EQ(Reading(monitor.Owner()), "10");
    Play(2.5f);
    EXPECT_EQ(Reading(monitor.Owner()), "50");
}

TEST_F(SpareWidgetsTest, TheTouchOverlayCountsPressesAndKeepsWhatEachFingerDidLast)
{
    auto& overlay = Place<TouchDebug>("{extends: kit/Number, TouchDebug: {Text: .}}");
    const auto shows = [&] { return Reading(overlay.Owner()); };
    // Finger 1 is listed in slot 0, the first free one of ten; slot 1 stays at zero with the phase
    // None.
    Input::I().FeedTouchDown(1, {100, 50});
    Play();
    EXPECT_THAT(shows(), testing::StartsWith("1\nposition:(100.00, 50.00)\nprimary:\n0 (100.00, 50.00) Began pressed\n"
                                             "all:10:\n0 (100.00, 50.00) Began pressed\n1 (0.00, 0.00) None \n"));
    Input::I().FeedTouchUp(1, {120, 50});
    Play();
    EXPECT_THAT(shows(), testing::HasSubstr("primary:\n0 (120.00, 50.00) Ended released\n"));
    // The phase Ended lasts one frame. After it the slot keeps its last position and "released",
    // and the leading 1 stays because it counts presses, not fingers on the screen.
    Play();
    EXPECT_THAT(shows(), testing::StartsWith("1\n"));
    EXPECT_THAT(shows(), testing::HasSubstr("primary:\n0 (120.00, 50.00) None released\n"));
}

} // namespace

} // namespace Velmora
