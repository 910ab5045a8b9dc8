/*
 * Times two sides of navigation in the same arena: agents steering towards a moving target, and
 * the building of a mesh. MakeArena waits for its meshes before it returns, so the first benchmark
 * never times a build. The second rebuilds one surface in each iteration and waits for the result.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavModifier.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Interpolation.h"
#include "engine/scene/Time.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

// An arena of the usual size with a few pillars, and a surface for each size of agent.
Ref<SceneObject> MakeArena()
{
    Ref<SceneObject> room = SceneObject::Create("room");
    for (const Rect& area : {Rect{0, 0, 200, 160}, Rect{90, 70, 3, 3}, Rect{112, 88, 4, 2}, Rect{84, 92, 2, 5}}) {
        SceneObject& object = *SceneObject::Create("area", room);
        object.SetPosition(area.Center());
        object.Add<BoxCollider>().size = area.Size();
        // Only the floor starts at x = 0, so it alone is walkable and the three pillars become
        // obstacles.
        object.Add<NavModifier>().walkable = area.x == 0;
    }
    for (const int type : {1, 2, 3}) {
        NavSurface& surface = SceneObject::Create("surface", room)->Add<NavSurface>();
        surface.agentType = type;
        surface.Build();
        NavSurface::ActiveMesh(type); // waits for the mesh
    }
    return room;
}

// One fixed step of 300 agents that chase a point running in a circle.
void Navigation(benchmark::State& state)
{
    const Vector2 center{100, 80};
    const Ref<SceneObject> room = MakeArena();
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 300; ++i) {
        NavAgent& agent = SceneObject::Create("agent", room)->Add<NavAgent>();
        // Of the 300 agents, 6 get type 3, another 24 get type 2 and the other 270 get type 1.
        agent.agentType = i % 50 == 0 ? 3 : i % 10 == 0 ? 2 : 1;
        // 300 steps of 1.2 degrees make one full turn, so the agents start evenly spread on a
        // circle of radius 20.
        agent.Warp(center + Vector2::FromAngle(static_cast<float>(i) * 1.2f) * 20);
        agents.push_back(&agent);
    }

    float angle = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The target turns by 20 degrees a second, so the agents get a new destination in every
        // iteration.
        angle += 20 * Time::FixedStep;
        const Vector2 target = center + Vector2::FromAngle(angle) * 15;
        Interpolation::BeginStep();
        for (NavAgent* agent : agents) {
            agent->SetDestination(target);
        }
        NavAgent::StepAll(Time::FixedStep);
        Interpolation::Show(0.5f);
    }
    room->DestroyNow();
    Object::DrainReleaseQueue();
}

void NavigationBuild(benchmark::State& state)
{
    const Ref<SceneObject> room = MakeArena();
    for ([[maybe_unused]] auto iteration : state) {
        room->GetInChildren<NavSurface>()->Build();
        benchmark::DoNotOptimize(NavSurface::ActiveMesh(1));
    }
    room->DestroyNow();
    Object::DrainReleaseQueue();
}

BENCHMARK(Navigation)->Name("navigation")->Unit(benchmark::kMillisecond);
// Much of an iteration may be spent waiting for the mesh, which this thread's processor time would
// leave out, so the wall clock is used.
BENCHMARK(NavigationBuild)->Name("navigation/build")->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine
