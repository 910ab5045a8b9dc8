/*
 * Checks single parts of the combat stage without a battle: hearts, clock, experience bar, hurt
 * flash and a counter's mask. The tests write the player's or the level's fields directly and then
 * raise the matching event or call the update, because the writing alone does not redraw anything.
 * They read the result from the widgets' texts, fill amounts and active state.
 */
#include "InterfaceTest.h"

#include "battlefield/LevelManager.h"
#include "data/CsvManager.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/LevelRows.h"
#include "nodegraph/SkillNodeFactory.h"
#include "nodegraph/triggers/ChargeTriggerNode.h"
#include "support/game/TableRows.h"
#include "ui/hud/BladderCounterIcon.h"
#include "ui/hud/PlayerHPDisplay.h"
#include "ui/hud/UICombatStage.h"

#include <fmt/format.h>

namespace Velmora {

namespace {

class HudTest : public InterfaceTest {
protected:
    UICombatStage& hud = Open<UICombatStage>("UICombatStage");
};

TEST_F(HudTest, HeartsGiveWayToNumbersFromTenOn)
{
    struct Case {
        int maxHp, hp, shells;
        const char* units;
        const char* numbers;
    };
    SceneObject& display = Node(hud, "PlayerHPDisplay");
    // What counts is MaxHP plus shells: 5 + 4 = 9 still gives nine units, while 8 + 2 = 10 gives
    // the numbers "7|2". The number of shells is left out when it is 0.
    for (const Case& c : {Case{5, 3, 0, "HHHEE", ""},
                          {5, 5, 4, "HHHHHSSSS", ""},
                          {8, 7, 2, "", "7|2"},
                          {12, 12, 0, "", "12"},
                          {2, 1, 1, "HES", ""}}) {
        player->MaxHP = c.maxHp;
        player->HP = c.hp;
        player->Shell = c.shells;
        EventHub::I().OnPlayerAddShell(1);
        std::string units;
        // Each unit is read as the first letter of its image's name: H, E or S.
        for (const Ref<PlayerHPUnit>& unit : display.GetAllInChildren<PlayerHPUnit>())
            units += unit->Owner().GetInChildren<Image>()->Owner().name.front();
        EXPECT_EQ(units, c.units);
        EXPECT_EQ(Reading(display), c.numbers);
    }
}

TEST_F(HudTest, TheClockTruncatesAndDropsHoursAndSign)
{
    CsvLevel level;
    level.duration = 180'000;
    player->CurCsvLevel = &level;
    // The level lasts 180 seconds. At 59.4 there are 120.6 left, shown as 02:00, and at 60.2 there
    // are 119.8, shown as 01:59. At 185.5 the rest is -5.5 and loses its sign. At -3420 it is
    // 3600, a full hour, of which only 00:00 remains.
    for (const auto& [elapsed, expected] :
         {std::pair{59.4f, "02:00"}, {60.0f, "02:00"}, {60.2f, "01:59"}, {185.5f, "00:05"}, {-3420.0f, "00:00"}}) {
        LevelManager::I().Elapsed = elapsed;
        hud.OnUpdate(Frame);
        EXPECT_EQ(Reading(Node(hud, "TimeText")), expected);
    }
    // The row lives on this function's stack, so the player must let go of it before the test
    // returns.
    player->CurCsvLevel = nullptr;
}

TEST_F(HudTest, TheExperienceBarStartsFromNothingWithoutARowBelowTheLevel)
{
    CsvManager& tables = CsvManager::I();
    RestoreAtTestEnd(tables.CsvLvExpDic);
    tables.CsvLvExpDic.Remove(0);
    const int32_t next = Require(tables.GetLvExp(1)).exp;
    player->Level = 1;
    player->Exp = next / 4;
    EventHub::I().OnPlayerGetExp(1);
    // With no row for level 0 the bar's lower end is 0, so a quarter of the demand fills a quarter
    // of the bar.
    EXPECT_FLOAT_EQ(Require(Node(hud, "ExpBar").FindDeep("Fill")->Get<Image>()).fillAmount,
                    static_cast<float>(next / 4) / static_cast<float>(next));
    EXPECT_EQ(Reading(Node(hud, "ExpText")), fmt::format("{}/{}", next / 4, next));
}

TEST_F(HudTest, TheHurtFlashRestartsWaitsOutAFreezeAndHidesItself)
{
    const SceneObject& flash = Node(hud, "HurtAni");
    // After the second hit 0.8 seconds have passed since the first, and the flash is still there,
    // so the second hit restarted it.
    for (int hit = 0; hit < 2; ++hit) {
        EventHub::I().OnPlayerLoseShell(1);
        Play(0.4f);
        EXPECT_TRUE(flash.IsActive());
    }
    // The open dialog freezes the flash at 0.4 seconds for a whole second. Once it is closed, 0.4
    // more make 0.8, and the flash has ended.
    UIExt::ShowGeneralConfirm("Paused");
    Play(1);
    EXPECT_TRUE(flash.IsActive());
    UIManager::I().TopUI()->CloseUI();
    Play(0.4f);
    EXPECT_FALSE(flash.IsActive());
}

TEST_F(HudTest, ACounterHoldsItsMaskDuringTheFlashButNotIntoTheNextBattle)
{
    constexpr int KeenBladder = 231;
    const Ref<ChargeTriggerNode> node = SkillNodeFactory::I().CreateNode<ChargeTriggerNode>(KeenBladder, 1, 1);
    auto& counter = Place<BladderCounterIcon>("extends: ui/hud/BladderCounterIcon");
    const Image& mask = Require(Node(counter, "ImgSkillMask").Get<Image>());
    counter.SetSkill(*node);
    counter.SetValue(2, 5);
    EventHub::I().OnSkillNodeActivate(*node);
    counter.SetValue(4, 5);
    // The mask covers what is missing: 2 of 5 leaves 0.6. During the flash it stays there, though
    // 4 of 5 would give 0.2; the number changes at once.
    EXPECT_FLOAT_EQ(mask.fillAmount, 0.6f);
    EXPECT_EQ(Reading(counter.Owner()), "4");

    // Switched off in the middle of the flash, as between battles. The next SetSkill must start
    // with a full mask and no hold left over.
    counter.Owner().SetActive(false);
    counter.SetSkill(*node);
    EXPECT_EQ(mask.fillAmount, 1);
    // A maximum of 0 must give an empty mask and not the result of a division by zero.
    counter.SetValue(0, 0);
    EXPECT_EQ(mask.fillAmount, 0);
}

} // namespace

} // namespace Velmora
