/*
 * Sends touches through the scene to click handlers and reads back a trace of what they reported.
 * Targets share the centre of the screen, so the tests decide which one reacts by the order of
 * creation, by switching one off or by covering them with interface.
 */
#include "shell/ops/ClickEventHandler.h"

#include "engine/physics/CircleCollider.h"
#include "shell/OpManagerExt.h"
#include "shell/TouchScene.h"

using namespace Velmora;

namespace {

class ClickEventHandlerTest : public TouchScene {
protected:
    // Each lies at the centre of the screen, in front of those made before it.
    ClickEventHandler& AddTarget(const std::string& name)
    {
        const Ref<SceneObject> object = SceneObject::Create(name);
        object->Add<CircleCollider>().radius = 1;
        ClickEventHandler& handler = ClickEventHandler::Get(*object);
        // The name is copied into the handlers, while the trace is reached through the fixture and
        // so collects the reports of all targets in order.
        OpManagerExt::AddClickOp(handler, [=, this] { trace += name + " click;"; });
        OpManagerExt::AddStartDragOp(handler, [=, this](float, float) { trace += name + " start;"; });
        OpManagerExt::AddEndDragOp(handler, [=, this](float fromX, float, float x, float) {
            trace += fmt::format("{} end {:.1f};", name, x - fromX);
        });
        return handler;
    }

    // Offsets count from the starting point and do not add up: {32, 200} ends at 680. An empty
    // list presses and lifts on the same spot.
    std::string Swipe(std::initializer_list<float> pixelsRight)
    {
        trace.clear();
        Vector2 point{480, 270};
        Press(point);
        for (const float offset : pixelsRight) {
            point.x = 480 + offset;
            Drag(point);
        }
        Lift(point);
        return trace;
    }

    std::string trace;
};

TEST_F(ClickEventHandlerTest, APressIsAClickUntilItHasMovedFarEnough)
{
    AddTarget("a");
    // 30 pixels still make a click, and 32 start a drag. The drag then ends 200 pixels to the
    // right, reported as 2.0, so 100 pixels are one unit of the world.
    EXPECT_EQ(Swipe({30}), "a click;");
    EXPECT_EQ(Swipe({32, 200}), "a start;a end 2.0;");
}

TEST_F(ClickEventHandlerTest, OnlyTheFrontOneReactsUnlessItIsSwitchedOff)
{
    AddTarget("back");
    ClickEventHandler& front = AddTarget("front");
    EXPECT_EQ(Swipe({}), "front click;");
    // A handler that is switched off also lets the press through to the one behind it.
    front.SetHandlerEnable(false);
    EXPECT_EQ(Swipe({}), "back click;");
}

TEST_F(ClickEventHandlerTest, TheInterfaceShieldsIt)
{
    AddTarget("a");
    // The hit area lies over the target and takes the press, so the trace stays empty.
    Template::Parse("{Canvas: {}, children: {Backdrop: {Rect: {}, HitArea: {}}}}")->Instantiate();
    EXPECT_EQ(Swipe({}), "");
}

} // namespace
