/*
 * Checks how a Hotkey is named and bound, and how raw key and stick input turns into OpManager's
 * events. The fixture binds one key and one stick through a CustomInputManager and writes each
 * event into a trace as a word. HoldKey and Push feed Input, run frames so that the change is
 * noticed, then release and hand the trace over. Timing matters, because the number of frames
 * decides between a tap or flick and a hold.
 */
#include "shell/OpManager.h"
#include "shell/TouchScene.h"
#include "shell/input/CustomInputManager.h"
#include "shell/input/CustomInputManagerExtension.h"

using namespace Velmora;
using namespace CustomInputManagerExtension;

namespace {

TEST(Hotkey, ADiagonalBelongsToTheQuarterCounterClockwiseOfIt)
{
    using enum InputDirection;
    // Each quarter includes the diagonal at its clockwise edge: Up starts at 45 degrees with (1,
    // 1) and ends just short of 135, where (-1, 1) is already Left. The zero vector counts as
    // Right.
    const std::pair<Vector2, InputDirection> cases[] = {{{1, 0}, Right}, {{1, 1}, Up},     {{0, 1}, Up},
                                                        {{-1, 1}, Left}, {{-1, 0}, Left},  {{-1, -1}, Down},
                                                        {{0, -1}, Down}, {{1, -1}, Right}, {{0, 0}, Right}};
    for (const auto& [vector, direction] : cases)
        EXPECT_EQ(ToInputDirection(vector), direction) << vector.x << ", " << vector.y;
}

TEST(Hotkey, NamesItsControlAndItsBindingPath)
{
    EXPECT_EQ(Hotkey(Key::Escape).ToString(), "KeyBoard Escape");

    const Ref<InputAction> action = Make<InputAction>();
    // The extra name has no effect on a keyboard key, whereas for the gamepad button below it
    // replaces South by East.
    AddBinding(*action, "kb", Hotkey(Key::Escape), "unused");
    AddBinding(*action, "kb", Hotkey(MouseButton::RightButton));
    AddBinding(*action, "pad", Hotkey(GamepadStick::RightStick));
    AddBinding(*action, "pad", Hotkey(GamepadButton::South), "East");
    // An empty hotkey adds no binding, so the five calls give four paths.
    AddBinding(*action, "pad", Hotkey());
    std::string paths;
    for (const InputAction::Binding& binding : action->Bindings())
        paths += binding.path + " ";
    EXPECT_EQ(paths, "<Keyboard>/Escape <Mouse>/RightButton <Gamepad>/RightStick <Gamepad>/East ");
}

class BoundHotkeyTest : public TouchScene {
protected:
    BoundHotkeyTest()
    {
        CustomInputManager& manager = camera->Add<CustomInputManager>();
        manager.InitAsButton(AddBinding(*manager.kb.Confirm, "kb", Hotkey(Key::Enter)), HotkeyDefine::Confirm,
                             InputMode::Mobile);
        manager.InitV2Input(AddBinding(*manager.pad.MoveStick, "pad", Hotkey(GamepadStick::LeftStick)),
                            HotkeyDefine::DirectionMove, InputMode::Mobile);

        OpManager& ops = OpManager::I();
        ops.OnCustomInputBool.Add(camera, [this](HotkeyDefine, bool down) { trace += down ? "down " : "up "; });
        ops.OnCustomButtonInput.Add(camera, [this](HotkeyDefine) { trace += "tap "; });
        ops.OnCustomLongPressPersistentInput.Add(camera, [this](HotkeyDefine) { trace += "held "; });
        ops.OnCustomLongPressStopInput.Add(camera, [this](HotkeyDefine) { trace += "stop "; });
        ops.OnCustomV2DirectionInput.Add(camera, [this](HotkeyDefine, InputDirection dir) {
            trace += dir == InputDirection::Up ? "north " : "other ";
        });
        ops.OnCustomV2ButtonInput.Add(
            camera, [this](HotkeyDefine, Vector2 v) { trace += fmt::format("flick({},{}) ", v.x, v.y); });
    }

    // A frame is 0.08 s, so the seventh of a press is the first past the threshold.
    static void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Frame(0.08f);
    }

    std::string HoldKey(int frames)
    {
        Input::I().FeedKey(Key::Enter, true);
        Frames(frames);
        Input::I().FeedKey(Key::Enter, false);
        // The release is seen only when a frame runs, and this one lets its events into the trace
        // before it is taken.
        Frames(1);
        return std::exchange(trace, {});
    }

    std::string Push(std::initializer_list<Vector2> values, int framesEach)
    {
        // Each value stays for framesEach frames with no return to the centre in between, so the
        // whole list counts as a single push.
        for (const Vector2 value : values) {
            Input::I().FeedGamepadStick(GamepadAxis::LeftStick, value);
            Frames(framesEach);
        }
        Input::I().FeedGamepadStick(GamepadAxis::LeftStick, {});
        Frames(1);
        return std::exchange(trace, {});
    }

    std::string trace;
};

TEST_F(BoundHotkeyTest, AButtonIsTappedOrHeld)
{
    // Six frames are 0.48 s, still a tap.
    EXPECT_EQ(HoldKey(6), "down up tap ");
    // The seventh and eighth frame each report a hold, and the release then gives a stop in place
    // of a tap.
    EXPECT_EQ(HoldKey(8), "down held held up stop ");
}

TEST_F(BoundHotkeyTest, AStickReportsOneDirectionAPushAndAFlickWithItsStrongestValue)
{
    // The second value points down but raises no new direction, since the push has already
    // reported north. The flick carries the 0.9 of the first value and not the weaker -0.5, and
    // the small sideways parts come out as 0.
    EXPECT_EQ(Push({{0.1f, 0.9f}, {-0.15f, -0.5f}}, 1), "north flick(0,0.9) ");
    // A push as slight as 0.1 raises neither a direction nor a flick.
    EXPECT_EQ(Push({{0.1f, 0}}, 1), "");
}

TEST_F(BoundHotkeyTest, AHeldSticksStopComesWithTheNextPress)
{
    // Letting go of a held stick gives neither a flick nor a stop in this trace.
    EXPECT_EQ(Push({{0, 1}}, 7), "north held ");
    // The stop still owed by the stick shows up between the key's own down and up.
    EXPECT_EQ(HoldKey(1), "down stop up tap ");
}

} // namespace
