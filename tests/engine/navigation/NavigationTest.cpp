/*
 * Sends agents across a walkable room of 60 by 40 units and checks where they stand after a
 * simulated time. The fixture marks the ground, adds a surface for each of three agent types and
 * builds them; a wall marked later counts only after another build. Agents are created outside the
 * room, and running the engine loop in fixed steps moves them. Clearing the scene at the end keeps
 * the tests apart.
 */
#include "engine/Loop.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavModifier.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class NavigationTest : public testing::Test {
protected:
    NavigationTest()
    {
        Mark(*room, {0, 0, 60, 40}, true);
        for (const int type : {1, 2, 3}) {
            SceneObject::Create("surface", room)->Add<NavSurface>().agentType = type;
        }
        Build();
    }

    ~NavigationTest() override { Scene::I().Clear(); }

    static void Mark(SceneObject& parent, const Rect& area, bool walkable)
    {
        SceneObject& object = *SceneObject::Create("area", &parent);
        object.SetPosition(area.Center());
        object.Add<BoxCollider>().size = area.Size();
        object.Add<NavModifier>().walkable = walkable;
    }

    void Build()
    {
        for (NavSurface* surface : room->GetAllInChildren<NavSurface>()) {
            surface->Build();
        }
    }

    // Warp comes before the destination, so the way is sought from the given place and not from
    // where a new object happens to stand.
    static NavAgent& Send(int type, Vector2 from, Vector2 to)
    {
        NavAgent& agent = SceneObject::Create("agent")->Add<NavAgent>();
        agent.agentType = type;
        agent.speed = 4;
        agent.Warp(from);
        agent.SetDestination(to);
        return agent;
    }

    static void Run(float seconds)
    {
        // Each frame lasts exactly one fixed step; rounding keeps a quotient just under a whole
        // number from losing a step.
        for (int step = 0; step < RoundToInt(seconds / Time::FixedStep); ++step) {
            Loop::RunFrame(Time::FixedStep);
        }
    }

    static float Off(const NavAgent& agent, Vector2 place) { return Distance(agent.Owner().Position(), place); }

    Ref<SceneObject> room = SceneObject::Create("room");
};

TEST_F(NavigationTest, AfterARebuildEachSizeTakesTheWayThatItFits)
{
    NavAgent& small = Send(1, {25, 10}, {35, 10});
    NavAgent& big = Send(3, {25, 14}, {35, 14});
    // The two walls leave a gap 2 wide, from y 11 to 13, and a second way above y 30. The small
    // agent fits the gap, while the big one, which keeps 1.5 from edges, needs 3 and must go round
    // the top.
    Mark(*room, {29, 0, 2, 11}, false);
    Mark(*room, {29, 13, 2, 17}, false);
    Build();
    Run(4);
    EXPECT_LT(Off(small, {35, 10}), 0.1f);
    EXPECT_GT(big.Owner().Position().y, 25);
    Run(8);
    EXPECT_LT(Off(big, {35, 14}), 0.1f);
}

TEST_F(NavigationTest, PointsOffTheMeshMeanTheNearestPlaceOnIt)
{
    NavAgent& agent = Send(3, {59.8f, 20}, {500, 30});
    EXPECT_TRUE(agent.IsOnNavMesh());
    Run(4);
    // The ground ends at x 60 and this type's mesh 1.5 before it, so x 500 becomes 58.5 while y 30
    // stays.
    EXPECT_LT(Off(agent, {58.5f, 30}), 0.1f);
    agent.Warp({80, 20});
    EXPECT_FALSE(agent.IsOnNavMesh());
}

TEST_F(NavigationTest, AnAgentStandsWhileStoppedDisabledOrWithoutItsRoom)
{
    NavAgent& agent = Send(1, {2, 20}, {58, 20});
    const std::function<void(bool)> holds[] = {
        [&](bool hold) { agent.isStopped = hold; },
        [&](bool hold) { agent.SetEnabled(!hold); },
        [&](bool hold) { room->SetActive(!hold); },
    };
    for (const auto& hold : holds) {
        hold(true);
        // Gives the hold a moment to take effect before the resting place is noted, since the
        // check below allows no movement at all.
        Run(0.1f);
        const Vector2 place = agent.Owner().Position();
        Run(1);
        EXPECT_EQ(Off(agent, place), 0);
        hold(false);
        Run(1);
        // One second at speed 4 covers about 4 units, which also shows that the destination
        // outlived the hold.
        EXPECT_NEAR(Off(agent, place), 4, 0.4f);
    }
}

TEST_F(NavigationTest, AgentsThatGoLeaveTheOthersWalking)
{
    NavAgent& stays = Send(1, {2, 10}, {40, 10});
    for (const bool freedAtOnce : {true, false}) {
        SceneObject& going = Send(1, {2, 20}, {40, 20}).Owner();
        Run(0.1f);
        if (freedAtOnce) {
            going.DestroyNow();
            // Frees the object's memory before the next step, whereas the other branch leaves the
            // destruction to the loop.
            Object::DrainReleaseQueue();
        } else {
            going.Destroy();
        }
        Run(0.1f);
    }
    Run(12);
    EXPECT_LT(Off(stays, {40, 10}), 0.1f);
}

TEST_F(NavigationTest, AnotherRoomsWallsDoNotCount)
{
    const Ref<SceneObject> other = SceneObject::Create("other room");
    SceneObject::Create("surface", other)->Add<NavSurface>();
    // This wall spans the room's full height, so if it counted, no way from x 25 to 35 would be
    // left.
    Mark(*other, {29, 0, 2, 40}, false);
    Build();
    NavAgent& agent = Send(1, {25, 10}, {35, 10});
    Run(4);
    EXPECT_LT(Off(agent, {35, 10}), 0.1f);
}

TEST_F(NavigationTest, ACrowdFromOneSpotSurroundsItsTargetWithoutStacking)
{
    const Vector2 target{35, 20};
    std::vector<NavAgent*> crowd;
    for (int i = 0; i < 120; ++i) {
        // Of 120 agents, 4 are of type 3, 16 of type 2 and 100 of type 1, all starting on the same
        // spot.
        crowd.push_back(&Send(i % 30 == 0 ? 3 : i % 6 == 0 ? 2 : 1, {10, 20}, target));
    }
    NavAgent& summon = Send(1, {50, 38}, target);
    // Without avoidance it should walk through the settled crowd to the very centre, where the
    // others cannot all stand.
    summon.avoidance = false;
    summon.avoidancePriority = 99;
    Run(15);

    int beyond = 0;
    float tightest = 1;
    float speeds = 0;
    for (const NavAgent* agent : crowd) {
        EXPECT_LT(Off(*agent, target), 12);
        beyond += agent->Owner().Position().x > target.x ? 1 : 0;
        speeds += agent->velocity.Length();
        for (const NavAgent* other : crowd) {
            if (other != agent) {
                // Distance over the sum of both radii: 1 means just touching, so the limit of 0.7
                // below tolerates some overlap but no stacking.
                tightest =
                    std::min(tightest, Off(*agent, other->Owner().Position()) / (agent->Radius() + other->Radius()));
            }
        }
    }
    // The crowd comes from the left, so agents to the right of the target must have gone round
    // those already there.
    EXPECT_GT(beyond, 20);
    EXPECT_GT(tightest, 0.7f);
    EXPECT_LT(speeds / static_cast<float>(crowd.size()), 1) << "the crowd does not come to rest";
    EXPECT_LT(Off(summon, target), 0.1f);
}

} // namespace
} // namespace Engine
