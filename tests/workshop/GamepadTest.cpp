/*
 * Plays the skill workshop with gamepad hotkeys alone and checks its selection phase, its current
 * target and the resulting node tree. Buttons go through the hotkey manager, and the session steps
 * after each one, so that a press is handled before the next arrives. The phase tells which side
 * the next pick is made on, so the button sequences depend on the state the previous ones left
 * behind.
 */
#include "shell/OpManager.h"
#include "workshop/WorkshopTest.h"

namespace Velmora {
namespace {

using enum HotkeyDefine;
using Phase = UISkillWorkshop::GamepadOpState;
using Target = UISkillWorkshop::GamepadOpTarget;

class Gamepad : public WorkshopTest {
protected:
    void Start()
    {
        Open();
        shop->SetGamepadOpState(Phase::SelectOnMap);
    }

    void Press(std::initializer_list<HotkeyDefine> buttons)
    {
        for (const HotkeyDefine button : buttons) {
            OpManager::I().CustomButtonInput(button);
            Session().Step();
        }
    }

    // Repeats the persistent input once a frame, as a held button does, then sends both the
    // release and the end of the long press, so that the next hold starts from nothing.
    void HoldButton(HotkeyDefine button, float seconds)
    {
        for (int frame = 0; frame < Drive::Session::FramesIn(seconds); ++frame) {
            OpManager::I().OnCustomLongPressPersistentInput(button);
            Session().Step();
        }
        OpManager::I().CustomHotkeyInput(button, false);
        OpManager::I().OnCustomLongPressStopInput(button);
    }
};

TEST_F(Gamepad, TwoPicksConnectInEitherOrderAndBRestoresTheFirst)
{
    SkillNode& spine = Give(Spine);
    SkillNode& spitter = Give(Spitter);
    Start();
    EXPECT_EQ(shop->CurrentGamepadOpTarget(), Target::SkillNodeSlot);

    // The brain's slot refuses the effector, and the phase stays.
    Press({SkillWorkShopRB, SkillWorkShopA});
    EXPECT_EQ(shop->CurrentGamepadOpTarget(), Target::None);
    Press({SkillWorkShopLB, MoveRight, MoveRight, SkillWorkShopA, SkillWorkShopA});
    EXPECT_EQ(shop->CurrentGamepadOpState(), Phase::SelectReplaceOrConnectOnMap);
    // In this phase B takes back the pending pick and selects its icon again. In plain map
    // selection, at the end of the test, the same button closes the workshop.
    Press({SkillWorkShopB});
    EXPECT_EQ(shop->mobileNodeIcons[1]->CurIconSelState, NodeSelState::Selected);

    // This link began with the inventory and the next one begins on the map; after each, the phase
    // returns to the side of the first pick.
    Press({MoveLeft, SkillWorkShopA, SkillWorkShopA});
    EXPECT_EQ(spine.ParentNode(), &brain());
    EXPECT_EQ(shop->CurrentGamepadOpState(), Phase::SelectOnInventory);

    Press({SkillWorkShopB, SkillWorkShopA, SkillWorkShopA});
    EXPECT_EQ(spitter.ParentNode(), &spine);
    EXPECT_EQ(shop->CurrentGamepadOpState(), Phase::SelectOnMap);
    Press({SkillWorkShopB});
    EXPECT_FALSE(Shown("UISkillWorkshop"));
}

TEST_F(Gamepad, HoldingActsOnTheWholeSubTree)
{
    SkillNode& spitter = Plug(Plug(brain(), Spine, 1), Spitter, 1);
    Plug(spitter, Nerve);
    Start();
    ASSERT_EQ(shop->IconOf(&spitter)->CurIconSelState, NodeSelState::Selected);

    // After this hold Cell is still 0 and the subtree is still there for the longer hold on Y.
    HoldButton(SkillWorkShopX, 0.6f);
    EXPECT_EQ(player().Cell, 0);
    HoldButton(SkillWorkShopY, 1.4f);
    // One entry is enough: the nerve travels along as the spitter's child. Taking the piece apart
    // below gives two single nodes.
    EXPECT_EQ(player().SkillNodeComponentInventory, std::vector<Ref<SkillNode>>{&spitter});

    Press({SkillWorkShopRB, SkillWorkShopY});
    EXPECT_EQ(player().SkillNodeInventory.size(), 2u);
    // Three presses for two nodes: the last one finds nothing and must do no harm.
    Press({SkillWorkShopLB, SkillWorkShopX, SkillWorkShopX, SkillWorkShopX});
    EXPECT_TRUE(player().SkillNodeInventory.empty());
    EXPECT_EQ(shop->CurrentGamepadOpTarget(), Target::None);
}

TEST_F(Gamepad, TheStickCarriesTheCursorAndTheTriggersGoRoundTheBrains)
{
    SkillNode& nerve = Plug(Plug(Plug(brain(), Spine, 1), Spitter, 1), Nerve);
    AddBrain();
    AddBrain();
    Start();

    OpManager::I().CustomHotkeyInput(DirectionMove, Vector2::Right);
    Session().Run(0.3f);
    // The stick reports a position, not a press, so it has to be returned to zero to stop.
    OpManager::I().CustomHotkeyInput(DirectionMove, Vector2::Zero);
    // The map slides against the stick: 0.3 seconds to the right move it by -90, which is 300
    // units a second.
    EXPECT_NEAR(shop->MapOffset().x, -90, 1);
    EXPECT_EQ(shop->IconOf(&nerve)->CurIconSelState, NodeSelState::Selected);
    EXPECT_FALSE(Shown("CursorObj"));

    // There are three brains, so going back from index 0 wraps to 2, and going forward from 2
    // wraps to 0.
    Press({SkillWorkShopLT});
    EXPECT_EQ(shop->SkillIndex, 2);
    Press({SkillWorkShopRT});
    EXPECT_EQ(shop->SkillIndex, 0);
}

} // namespace
} // namespace Velmora
