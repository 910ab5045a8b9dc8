/*
 * Drives the on-screen stick with fingers and the mouse, and checks both the direction it reports
 * and where its ring and knob are drawn. The fixture listens to the stick's two events and keeps
 * the latest direction, which a stop empties.
 */
#include "shell/input/VirtualJoystick.h"

#include "shell/OpManager.h"
#include "shell/TouchScene.h"
#include "shell/input/CustomInputManager.h"

using namespace Velmora;

namespace {

// The ring is 200 wide, so the knob travels 70. Touches count in the left half of the screen.
constexpr const char* Hud = R"(
Canvas: {}
children:
  Stick:
    Rect: {}
    VirtualJoystick: {}
    children:
      LimitShowRect: {Rect: {}}
      LimitTouchRect: {Rect: {anchor: [0, 0, 0.5, 1]}}
      OutFrameObj:
        Rect: {anchor: [0.5, 0.5], size: [200, 200]}
        children: {InnerObj: {}, DirArrowObj: {}}
)";

class VirtualJoystickTest : public TouchScene {
protected:
    VirtualJoystickTest()
    {
        camera->Add<CustomInputManager>();
        OpManager::I().OnCustomJoystickInput.Add(camera, [this](Vector2 dir) { held = dir; });
        OpManager::I().OnCustomJoystickStop.Add(camera, [this] { held.reset(); });
        stick = Template::Parse(Hud)->Instantiate()->GetInChildren<VirtualJoystick>();
        Frame();
    }

    // The listeners go with the camera, which outlives this class.
    ~VirtualJoystickTest() override { camera->DestroyNow(); }

    static void ExpectOnScreen(const SceneObject& object, Vector2 point)
    {
        EXPECT_LT(Distance(Camera::Main()->WorldToScreenPoint(object.Position()), point), 0.01f) << object.name;
    }

    // With no direction held, {9, 9} stands in and is far from any unit vector, so the check
    // fails.
    void ExpectHeld(Vector2 dir) const { EXPECT_LT(Distance(held.value_or(Vector2{9, 9}), dir), 1e-4f); }

    Ref<VirtualJoystick> stick;
    std::optional<Vector2> held;
};

TEST_F(VirtualJoystickTest, FollowsTheFirstFingerInItsAreaAndNoOther)
{
    // The finger lands right of the middle at 480, and sliding into the area afterwards does not
    // make it count.
    Press({600, 200}, 2);
    Drag({300, 200}, 2);
    EXPECT_FALSE(stick->OutFrameObj->IsActive());

    Press({200, 200});
    ExpectOnScreen(*stick->OutFrameObj, {200, 200});
    EXPECT_FALSE(held);
    Drag({500, 600});
    // From (200, 200) the finger moves by (300, 400), a length of 500, hence (0.6, 0.8). The knob
    // stops 70 pixels out, which is (42, 56) from the centre.
    ExpectHeld({0.6f, 0.8f});
    ExpectOnScreen(*stick->InnerObj, {242, 256});

    Press({100, 100}, 3);
    Lift({100, 100}, 3);
    ExpectHeld({0.6f, 0.8f});
    Lift({500, 600});
    EXPECT_FALSE(held);
    EXPECT_FALSE(stick->OutFrameObj->IsActive());
}

TEST_F(VirtualJoystickTest, AtTheEdgeTheDirectionCountsFromThePushedInCentre)
{
    Press({10, 200});
    Frame();
    ExpectOnScreen(*stick->OutFrameObj, {70, 200});
    EXPECT_FALSE(held);
    // The ring's centre was pushed in to x = 70. The finger moves right, from 10 to 20, but is
    // still left of that centre, so the direction is left.
    Drag({20, 200});
    ExpectHeld({-1, 0});
}

TEST_F(VirtualJoystickTest, TheMouseDrivesItAfterAResize)
{
    Screen::SetSize({1920, 1080});
    Frame();
    Input::I().FeedMouseButton(MouseButton::LeftButton, true, {900, 800});
    Frame();
    Input::I().FeedMouseMove({900, 300});
    Frame();
    ExpectHeld({0, -1});
    // On a screen twice as large the travel doubles to 140 pixels, so the knob goes from 800 down
    // to 660.
    ExpectOnScreen(*stick->InnerObj, {900, 660});
}

TEST_F(VirtualJoystickTest, ReportsAStopWhenCoveredOrHiddenInMidWalk)
{
    Press({200, 200});
    Drag({300, 200});
    GameDriver::I().SetTimeFreeze(true);
    Frame();
    GameDriver::I().SetTimeFreeze(false);
    // The finger stayed down through the freeze, yet it may not take the stick up again without a
    // new press.
    Drag({310, 200});
    EXPECT_FALSE(held);
    Lift({310, 200});

    Press({200, 200});
    Drag({300, 200});
    ExpectHeld({1, 0});
    stick->Owner().SetActive(false);
    // No frame runs in between: hiding the stick has to report the stop at once.
    EXPECT_FALSE(held);
}

} // namespace
