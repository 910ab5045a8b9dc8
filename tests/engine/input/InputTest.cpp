/*
 * Feeds raw touch, mouse, key and stick events into the shared input object and checks what each
 * frame then shows. Events only queue up or set state until BeginFrame, which publishes them to
 * touch slots and enabled actions, so every test alternates feeding and beginning frames.
 */
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

class InputTest : public testing::Test {
protected:
    void TearDown() override
    {
        input.FeedCancel();
        // The input object outlives the test. A press still waiting may need one frame to appear,
        // one to show its release and one to empty the slot.
        for (int i = 0; i < 3; ++i)
            input.BeginFrame();
    }

    Input& input = Input::I();
};

TEST_F(InputTest, ATapInsideOneFrameIsSeenAsAPressAndThenARelease)
{
    input.FeedTouchDown(7, {10, 20});
    input.FeedTouchUp(7, {30, 40});
    const TouchSlot& slot = input.Touches()[0];

    input.BeginFrame();
    EXPECT_TRUE(slot.press.isPressed && slot.press.wasPressedThisFrame);
    // The release at {30, 40} is already queued, yet the press frame must still show where the
    // finger landed.
    EXPECT_EQ(slot.position, (Vector2{10, 20}));
    input.BeginFrame();
    EXPECT_TRUE(!slot.press.isPressed && slot.press.wasReleasedThisFrame);
    EXPECT_EQ(slot.position, (Vector2{30, 40}));
    input.BeginFrame();
    EXPECT_EQ(input.FirstTouch(), nullptr);
}

TEST_F(InputTest, AFingerKeepsItsSlotAndNoneTakesOverASlotInTheFrameOfItsRelease)
{
    input.FeedTouchDown(1, {1, 1});
    input.FeedTouchDown(2, {2, 2});
    input.BeginFrame();
    input.FeedTouchUp(1, {1, 1});
    // Finger 1 lifts in this same frame, so its slot 0 must still report the release; finger 3
    // goes to slot 2, as finger 2 holds slot 1.
    input.FeedTouchDown(3, {3, 3});
    input.FeedTouchMove(2, {20, 20});
    input.BeginFrame();

    EXPECT_TRUE(input.Touches()[0].press.wasReleasedThisFrame);
    EXPECT_EQ(input.Touches()[1].position, (Vector2{20, 20}));
    EXPECT_TRUE(input.Touches()[2].press.wasPressedThisFrame);
}

TEST_F(InputTest, OnlyTheLeftMouseButtonTouches)
{
    input.FeedMouseMove({5, 5});
    input.FeedMouseButton(MouseButton::RightButton, true, {5, 5});
    input.BeginFrame();
    EXPECT_EQ(input.FirstTouch(), nullptr);

    input.FeedMouseButton(MouseButton::LeftButton, true, {6, 6});
    input.BeginFrame();
    input.FeedMouseMove({-40, 9});
    input.BeginFrame();
    EXPECT_TRUE(input.PrimaryTouch().press.isPressed);
    EXPECT_EQ(input.PrimaryTouch().position, (Vector2{-40, 9}));
}

TEST_F(InputTest, AnActionReportsEachChangeOfItsStrongestBinding)
{
    const Ref<InputAction> move = Make<InputAction>();
    move->AddBinding("<Gamepad>/leftStick");
    move->AddCompositeBinding("2DVector");
    move->AddCompositePart("Up", "<Keyboard>/W");
    move->AddCompositePart("Left", "<Keyboard>/A");
    EXPECT_THROW(move->AddCompositePart("Sideways", "<Keyboard>/D"), Error);
    std::vector<std::string> heard;
    move->Performed.Add([&](Vector2 value) { heard.push_back(fmt::format("{:.1f} {:.1f}", value.x, value.y)); });
    move->Canceled.Add([&](Vector2) { heard.push_back("cancel"); });

    input.FeedGamepadStick(GamepadAxis::LeftStick, {0.5f, 0});
    input.BeginFrame();
    EXPECT_THAT(heard, testing::IsEmpty());

    move->Enable();
    input.BeginFrame();
    input.BeginFrame();
    // Up and left together give a vector of length 1, about (-0.7, 0.7), which beats the stick's
    // 0.5. Both keys go in before one frame, so a single change is heard.
    input.FeedKey(Key::W, true);
    input.FeedKey(Key::A, true);
    input.BeginFrame();
    input.FeedCancel();
    input.BeginFrame();
    EXPECT_THAT(heard, testing::ElementsAre("0.5 0.0", "-0.7 0.7", "cancel"));
}

} // namespace
} // namespace Engine
