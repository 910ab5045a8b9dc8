/*
 * Drives the screen stack through the shared UI manager and checks which screen is on top, which
 * one takes input and when game time stands still. Screens are opened by template name, dialogs
 * and toasts through helper functions; taps, hotkeys and played time then act on them, and the
 * tests read back flags, callbacks and visible text. The managers are singletons, so the order of
 * opening and hiding within a test decides its outcome.
 */
#include "InterfaceTest.h"

#include "engine/assets/AssetStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/pointer/Raycast.h"
#include "screens/dialogs/UIGeneralConfirmWindow.h"
#include "screens/dialogs/UIGeneralTip.h"
#include "shell/GameDriver.h"
#include "support/ExpectedErrors.h"
#include "ui/hud/UICombatStage.h"
#include "ui/icons/OrganIcon.h"
#include "ui/info/UIAllNodeInventory.h"
#include "ui/widgets/GeneralBottomBtns.h"

namespace Velmora {

namespace {

using ScreensTest = InterfaceTest;

TEST_F(ScreensTest, TimeRunsOnlyWhileTheHudIsOnTop)
{
    UIManager& screens = UIManager::I();
    auto& hud = Open<UICombatStage>("UICombatStage");
    EXPECT_FALSE(GameDriver::I().TimeFreeze());
    UIExt::ShowGeneralTip("A toast stops nothing");
    EXPECT_EQ(screens.TopUI(), &hud);

    auto& inventory = Open<UIAllNodeInventory>("UIAllNodeInventory");
    EXPECT_TRUE(GameDriver::I().TimeFreeze());
    EXPECT_GT(inventory.Owner().Get<Canvas>()->sortingOrder, hud.Owner().Get<Canvas>()->sortingOrder);
    // Asking by the base type must hide nothing: the inventory stays on top.
    screens.HideUIContent(typeid(UIMain));
    EXPECT_EQ(screens.TopUI(), &inventory);

    screens.DestoryUIContent("UIAllNodeInventory");
    EXPECT_FALSE(GameDriver::I().TimeFreeze());
    // With the HUD closed there is no screen left that lets time run, so the freeze returns.
    hud.CloseUI();
    EXPECT_TRUE(GameDriver::I().TimeFreeze());
}

TEST_F(ScreensTest, AMissingTemplateIsReportedEachTimeAndNotCached)
{
    const Testing::ExpectedErrors errors("UINowhere");
    EXPECT_FALSE(UIManager::I().ShowUIContent<UIMain>("UINowhere"));
    // The same name again: a failure remembered from the first call would be silent here, and the
    // count would stop short of two.
    EXPECT_FALSE(UIManager::I().ShowUIContent<UIMain>("UINowhere"));
    EXPECT_GE(errors.Count(), 2);
    UIManager::I().HideAllUIContent();
}

TEST_F(ScreensTest, OnlyTheTopScreenTakesTapsAndAToastTakesNone)
{
    auto& below = Open<UIAllNodeInventory>("UIAllNodeInventory");
    // The screen is already open, so this shows it twice; a single tap on its return button must
    // still close it at the end.
    below.ShowUI();
    int confirmed = 0;
    UIExt::ShowGeneralConfirm("Sure?", [&] { ++confirmed; });
    UIExt::ShowGeneralTip("Hello");
    Tap(Node(below, "MobileReturn"));
    EXPECT_TRUE(below.Owner().IsActive());

    // The toast was opened last, yet the top screen is the confirm window, because a toast does
    // not count as one.
    Tap(Node(Require(UIManager::I().TopUI()), "MobileConfirm"));
    EXPECT_EQ(confirmed, 1);
    OpManager::I().CustomButtonInput(HotkeyDefine::MoveRight); // with nothing to select
    Tap(Node(below, "MobileReturn"));
    EXPECT_FALSE(below.Owner().IsActive());
}

TEST_F(ScreensTest, EveryScreenButTheHudAndTheToastSwallowsTouchesToItsCorners)
{
    const std::string folder = "Assets/Prefabs/UI/";
    int screens = 0;
    for (const AssetEntry& entry : AssetStore::I().Entries()) {
        if (!entry.Key().starts_with(folder + "UI"))
            continue;
        // Cuts the folder and the extension off the key: for "Assets/Prefabs/UI/UIShop.x" the
        // folder takes 18 characters and the dot is at 24, which leaves the 6 characters "UIShop".
        const std::string id = entry.Key().substr(folder.size(), entry.Key().rfind('.') - folder.size());
        UIMain& screen = Open<UIMain>(id);
        // A bar created after its screen's first Show would have bound none of its buttons.
        for (const Ref<GeneralBottomBtns>& bar : screen.Owner().GetAllInChildren<GeneralBottomBtns>(true))
            for (const Ref<SceneObject>& place : Node(*bar, "Mobile").Children())
                if (const Button* button = place->Get<Button>()) {
                    EXPECT_GT(UIExt::GetListenerNumber(button->OnClick()), 0) << id << " " << place->name;
                }
        // Both points lie one unit inside opposite corners of a 960 by 540 canvas.
        for (const Vector2 corner : {Vector2{1, 1}, {959, 539}}) {
            const bool swallowed = !RaycastInterface(corner).empty();
            EXPECT_EQ(swallowed, id != "UICombatStage" && id != "UIGeneralTip") << id;
        }
        // A screen left open would lie under the next one and swallow the corners on behalf of the
        // HUD or the toast, which must let them through.
        UIManager::I().HideUIContent(screen);
        ++screens;
    }
    // Without this the test would pass even if the folder filter matched nothing.
    EXPECT_GT(screens, 30);
}

TEST_F(ScreensTest, TheConfirmWindowKeepsOnlyItsLatestOffer)
{
    std::string ran;
    UIExt::ShowGeneralConfirmReturn("First", [&] { ran += "old"; });
    // Replaces the first offer before it was answered. Its action opens the same window again, so
    // the window has to cope with being refilled while it runs a callback.
    UIExt::ShowGeneralReturn("Second", [&] {
        ran += "back";
        UIExt::ShowGeneralConfirm("Third");
    });
    OpManager::I().CustomButtonInput(HotkeyDefine::Escape); // too early: the gate opens after the frame
    Play();
    // The second offer has no confirm button, so this key must not reach the action left over from
    // the first.
    OpManager::I().CustomButtonInput(HotkeyDefine::Confirm);
    EXPECT_EQ(ran, "");
    OpManager::I().CustomButtonInput(HotkeyDefine::Escape);
    EXPECT_EQ(ran, "back");
    EXPECT_EQ(Reading(Require(UIManager::I().TopUI()).Owner()), "Third|Confirm");
}

TEST_F(ScreensTest, AToastRunsItsActionOnceAfterItHasGone)
{
    int ran = 0;
    // The amounts tell the cases apart: 100 means a replaced toast still ran its action, 10 that
    // the action ran while the toast was visible, and 1 that it ran once after the toast had gone.
    UIExt::ShowGeneralTip("Replaced", [&] { ran += 100; });
    Play(2);
    UIExt::ShowGeneralTip("Shown",
                          [&] { ran += UIManager::I().GetUIContent<UIGeneralTip>()->Owner().IsActive() ? 10 : 1; });
    Play(1);
    EXPECT_EQ(ran, 0);
    Play(2);
    // A toast without an action must not inherit the previous one, or the sum would grow past 1.
    UIExt::ShowGeneralTip("Plain");
    Play(3);
    EXPECT_EQ(ran, 1);
}

TEST_F(ScreensTest, HoldsFireOnceAndRepeatsAtMostOnceAFrame)
{
    auto& screen = Open<UIAllNodeInventory>("UIAllNodeInventory");
    std::string heard;
    screen.AddLongPressButtonOp(
        HotkeyDefine::Retry, 1.5f * Frame, [&] { heard += 's'; }, [&] { heard += 'H'; });
    // The interval is a quarter of a frame, so four repeats would fit into each one; four frames
    // must still give four "r", not sixteen.
    screen.AddLongPressButtonRepeatOp(HotkeyDefine::Retry, Frame / 4, [&] { heard += 'r'; });
    const auto hold = [](int frames) {
        for (; frames > 0; --frames) {
            Play();
            OpManager::I().CustomLongPressPersistentInput(HotkeyDefine::Retry, {});
        }
    };
    hold(4);
    EXPECT_EQ(heard, "rsrHrr");
    // The stop names another hotkey, yet it ends the hold on Retry too: "s" is heard once more
    // when the holding goes on.
    OpManager::I().CustomLongPressStopInput(HotkeyDefine::Detail);
    hold(2);
    EXPECT_EQ(heard, "rsrHrrrsr");
    // The operations refer to the local string, so their screen goes while the string still
    // exists.
    UIManager::I().DestoryUIContent("UIAllNodeInventory");
}

} // namespace

} // namespace Velmora
