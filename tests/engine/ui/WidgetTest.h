/*
 * Gives UI tests a canvas, a camera and a way to advance the engine by hand. `Show` builds a
 * template under the canvas and runs a frame, after which `Node`, `On` and `PlaceOf` look things
 * up by name. The touch helpers feed one input and then run one frame, so a test reads as a
 * sequence of frames. Screen, input and scene are shared by the process, which is why `TearDown`
 * has to undo what a test did to them.
 */
#pragma once

#include "engine/Loop.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetBehaviours.h"

#include <gmock/gmock.h>

namespace Engine {

// A canvas on a screen of 960 x 540, so that a pixel is a canvas unit, seen by a camera far from the origin.
class WidgetTest : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterWidgetBehaviours(BehaviourRegistry::I());
        Screen::SetSize({960, 540});
        const Ref<SceneObject> camera = SceneObject::Create("Camera");
        // Taken as half the height of the view, this gives 540 / 16.875 = 32 pixels to a world
        // unit.
        camera->Add<Camera>().orthographicSize = 8.4375f;
        camera->SetPosition({100, -60});
        canvas = SceneObject::Create("Canvas");
        canvas->Add<Canvas>().FollowCamera();
    }

    void TearDown() override
    {
        // A test may end with a finger still down. The cancel and the frames after it must come
        // before the scene is cleared, while the objects that were pressed still exist.
        Input::I().FeedCancel();
        Step(3);
        Scene::I().Clear();
        Screen::SetSize(m_screenSize);
    }

    // Puts a template, named Root, on the canvas.
    SceneObject& Show(const std::string& yaml)
    {
        SceneObject& root = *Template::Parse(yaml)->Instantiate(canvas);
        // The frame lets the layout settle, so positions can be read at once.
        Step();
        return root;
    }

    SceneObject& Node(std::string_view name) { return Require(canvas->FindDeep(name)); }

    template <class T>
    T& On(std::string_view name)
    {
        return Require(Node(name).Get<T>());
    }

    // "x,y wxh" in screen pixels.
    std::string PlaceOf(std::string_view name)
    {
        const Rect world = On<RectTransform>(name).WorldBounds();
        const Vector2 min = Camera::Main()->WorldToScreenPoint(world.Min());
        const Vector2 size = Camera::Main()->WorldToScreenPoint(world.Max()) - min;
        return fmt::format("{},{} {}x{}", RoundToInt(min.x), RoundToInt(min.y), RoundToInt(size.x), RoundToInt(size.y));
    }

    // The time step is fixed, so results do not depend on the machine: 240 frames are four
    // seconds.
    static void Step(int frames = 1)
    {
        while (frames-- > 0)
            Loop::RunFrame(1.0f / 60);
    }

    static void Down(Vector2 point, int finger = 0)
    {
        Input::I().FeedTouchDown(finger, point);
        Step();
    }

    static void Move(Vector2 point, int finger = 0)
    {
        Input::I().FeedTouchMove(finger, point);
        Step();
    }

    static void Up(Vector2 point, int finger = 0)
    {
        Input::I().FeedTouchUp(finger, point);
        Step();
    }

    // Takes two frames, one for the press and one for the release.
    static void Tap(Vector2 point, int finger = 0)
    {
        Down(point, finger);
        Up(point, finger);
    }

    Ref<SceneObject> canvas;

private:
    // Read when the fixture is constructed, before `SetUp` changes the size, so that `TearDown`
    // can restore it.
    const Vector2Int m_screenSize = Screen::Size();
};

} // namespace Engine
