/*
 * Gives touch tests a screen, a camera and fingers. A finger call feeds one input event and runs
 * one frame, so its effect can be checked as soon as it returns. Time freeze is lifted at the
 * start, as the driver is shared.
 */
#pragma once

#include "engine/EngineBehaviours.h"
#include "engine/Loop.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "shell/GameDriver.h"
#include "shell/ShellBehaviours.h"

#include <gtest/gtest.h>

namespace Velmora {

// A 960 x 540 screen that shows 100 pixels to the world unit around the origin, and fingers to touch it with.
class TouchScene : public testing::Test {
protected:
    TouchScene()
    {
        RegisterEngine();
        RegisterShellBehaviours(BehaviourRegistry::I());
        GameDriver::I().SetTimeFreeze(false);
        Screen::SetSize({960, 540});
        // The size is half the visible height, so 540 pixels show 5.4 units.
        camera->Add<Camera>().orthographicSize = 2.7f;
    }

    ~TouchScene() override
    {
        // The cancel needs a frame to reach the behaviours while the scene still exists.
        Input::I().FeedCancel();
        Frame();
        Scene::I().Clear();
        Screen::SetSize(m_screenSize);
    }

    static void Frame(float seconds = Time::FixedStep) { Loop::RunFrame(seconds); }

    static void Press(Vector2 point, int finger = 1)
    {
        Input::I().FeedTouchDown(finger, point);
        Frame();
    }
    static void Drag(Vector2 point, int finger = 1)
    {
        Input::I().FeedTouchMove(finger, point);
        Frame();
    }
    static void Lift(Vector2 point, int finger = 1)
    {
        Input::I().FeedTouchUp(finger, point);
        Frame();
    }

    Ref<SceneObject> camera = SceneObject::Create("Camera");

private:
    // Initialised before the constructor's body runs, so it holds the size from before the change.
    const Vector2Int m_screenSize = Screen::Size();
};

} // namespace Velmora
