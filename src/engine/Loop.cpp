/*
 * Advances the clock and runs one frame from input through fixed steps, hooks and animation to
 * drawing and clean-up. RunFrame adds the frame's time to a store that RunFixedSteps uses up in
 * equal steps, and Reset clears all that carries over between frames.
 */
#include "engine/Loop.h"

#include "base/Completions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetStore.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Interpolation.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Interface.h"
#include "engine/ui/pointer/EventSystem.h"

namespace Engine {

void Loop::RunFrame(float seconds)
{
    // The upper limit also bounds how many fixed steps a long stall can cause. A negative length
    // counts as zero.
    Time::s_delta = Clamp(seconds, 0.0f, Time::MaxDelta);
    Time::s_now += Time::s_delta;
    Time::s_unstepped += Time::s_delta;
    ++Time::s_frameCount;
    Scene& scene = Scene::I();

    Guarded("input", [] { Interface::I().HandleInput(); });
    DeliverCompletions();
    AssetStore::I().RunQueuedLoads();
    scene.RunStarts();

    RunFixedSteps();

    scene.RunHook(BehaviourType::Frame);
    Routines::Step();
    // Animators come after the frame hooks and routines, so a parameter set there takes effect in
    // this same frame.
    Animator::UpdateAll(Time::s_delta);
    Tween::UpdateAll(Time::s_delta);

    scene.RunHook(BehaviourType::AfterFrame);

    Interface::I().Layout(Time::s_delta);
    Application::I().Present();

    Routines::StepFrameEnd();
    scene.RunDestructions();
    Object::DrainReleaseQueue();
}

void Loop::Reset()
{
    // The scene goes first: an animator that is disabled on the way enters the list of stopped
    // ones, which ForgetStopped handles next.
    Scene::I().Reset();
    Animator::ForgetStopped();
    Routines::Clear();
    Tween::Clear();
    AssetStore::I().DropQueuedLoads();
    Object::DrainReleaseQueue();
    Input::I().Reset();
    EventSystem::I().Reset();
    Time::s_delta = 0;
    Time::s_now = 0;
    Time::s_unstepped = 0;
    Time::s_frameCount = 0;
}

void Loop::RunFixedSteps()
{
    Time::s_inFixedStep = true;
    // What is left over waits for the next frame. If a step were 0.02 and 0.05 had gathered, two
    // steps would run and 0.01 would stay.
    while (Time::s_unstepped >= Time::FixedStep) {
        Time::s_unstepped -= Time::FixedStep;
        Interpolation::BeginStep();
        Scene::I().RunHook(BehaviourType::FixedStep);
        NavAgent::StepAll(Time::FixedStep);
        Physics::Step();
    }
    Time::s_inFixedStep = false;
    Interpolation::Show(Time::FixedAlpha());
}

} // namespace Engine
