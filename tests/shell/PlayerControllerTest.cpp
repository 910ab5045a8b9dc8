/*
 * Checks that PlayerController raises the held direction, or a stop, in each fixed step for as
 * long as it is registered. Joystick input goes in through OpManager, GameDriver runs the steps,
 * and listeners on EventHub write down what comes out.
 */
#include "shell/input/PlayerController.h"

#include "actors/view/ActorObj.h"
#include "shell/EventHub.h"
#include "shell/GameDriver.h"
#include "shell/OpManager.h"

#include <gtest/gtest.h>

using namespace Velmora;

namespace {

TEST(PlayerController, RaisesTheHeldDirectionOrAStopInEveryStep)
{
    // Outside the scene the view is never created, so it needs no template.
    const Ref<SceneObject> view = Make<SceneObject>("Player");
    view->SetLocalPosition({3, 4});
    ActorObj& body = view->Add<ActorObj>();
    PlayerController& controller = view->Add<PlayerController>();
    controller.OnCreate();
    controller.Regist();

    EventHub& hub = EventHub::I();
    ASSERT_TRUE(hub.OnStopMove.Contains(Handler(&body, &ActorObj::StopMove)));
    // Takes off the body's own StopMove, so that only the tracing listener below answers.
    hub.OnStopMove.Clear();
    std::string trace;
    hub.OnStopMove.Add(view, [&](const auto&) { trace += "stop;"; });
    hub.OnDirInput.Add(view, [&](Vector2 start, Vector2 dir) {
        // The view stands at (3, 4), so the direction (0, 1) is written as "to 3,5". Nothing moves
        // the view, hence both steps read the same.
        trace += fmt::format("to {},{};", start.x + dir.x, start.y + dir.y);
        return true;
    });
    const auto twoSteps = [&] {
        GameDriver::I().SetTimeFreeze(false);
        GameDriver::I().RunFixedStep();
        GameDriver::I().RunFixedStep();
        return std::exchange(trace, {});
    };

    EXPECT_EQ(twoSteps(), "stop;stop;");
    OpManager::I().CustomJoystickInput({0, 1});
    EXPECT_EQ(twoSteps(), "to 3,5;to 3,5;");
    OpManager::I().CustomJoystickInput({0, 0});
    EXPECT_EQ(twoSteps(), "stop;stop;");
    controller.CanMoveByPLayer = false;
    EXPECT_EQ(twoSteps(), "");
    controller.CanMoveByPLayer = true;

    OpManager::I().CustomJoystickInput({0, 1});
    controller.UnRegist();
    EXPECT_EQ(twoSteps(), "");
    controller.Regist();
    hub.OnStopMove -= Handler(&body, &ActorObj::StopMove);
    // Unregistering has forgotten the held direction, so after registering again the steps report
    // stops.
    EXPECT_EQ(twoSteps(), "stop;stop;");
}

} // namespace
