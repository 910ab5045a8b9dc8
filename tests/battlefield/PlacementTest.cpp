/*
 * Checks the arithmetic behind enemy placement, best circles, crossings and framing by calling it
 * with plain numbers, without opening a run. The trigger is the one part with state: it is fed
 * rising level times and heard through the event hub.
 */
#include "battlefield/Camera2D.h"
#include "battlefield/MapEx.h"
#include "battlefield/level/FormationSpawner.h"
#include "battlefield/level/LevelTriggers.h"
#include "shell/EventHub.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

TEST(FormationAngles, FollowTheWallsAndTheWalk)
{
    struct Case {
        const char* what;
        std::array<bool, 4> inside; // right, up, left, down
        Vector2 move;
        FormationSpawner::AngleRange expected;
    };
    // Angles count from the right towards up, a quarter to each side. An end past 360 keeps a
    // range that crosses the right in one piece: 225 to 495 runs over down, right and up. Walking
    // along (0.2, 1) picks the whole quarter around up.
    const Case cases[] = {
        {"standing in the open", {true, true, true, true}, {}, {-45, 315}},
        {"walking up in the open", {true, true, true, true}, {0.2f, 1}, {45, 135}},
        {"bottom right corner", {false, true, true, false}, {}, {45, 225}},
        {"left wall", {true, true, false, true}, {}, {225, 495}},
        {"top wall", {true, false, true, true}, {}, {135, 405}},
        {"top left corner", {true, false, false, true}, {}, {225, 405}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(FormationSpawner::ChooseAngles(each.inside, each.move), each.expected) << each.what;
}

TEST(LevelTrigger, FiresInsideItsWindowAndCatchesUpOneAFrame)
{
    int fired = 0;
    const EventToken token = EventHub::I().OnEnemyFormation.Add([&](const std::string&) { ++fired; });
    const Ref<LevelTrigger> trigger = Make<LevelTrigger>(CsvLevel::LevelTimeLine{"any", 0, 30000, 10000});
    // Due at 0, 10 and 20 seconds; the end at 30 is outside. At 25 both 10 and 20 are owed, but
    // one fires then and the other at 25.1.
    for (const auto& [time, total] : {std::pair{0.0f, 1}, {9.9f, 1}, {25.0f, 2}, {25.1f, 3}, {25.2f, 3}, {30.0f, 3}}) {
        trigger->OnLevelTimeElaps(time);
        EXPECT_EQ(fired, total) << time;
    }
    EventHub::I().OnEnemyFormation.Remove(token);
}

TEST(Camera2D, BoxesScreensOutsideItsRatios)
{
    const Rect narrow = Camera2D::ViewportFor(4.0f / 3);
    EXPECT_NEAR(narrow.y, 0.125f, 1e-5f);
    EXPECT_NEAR(narrow.height, 0.75f, 1e-5f);
    EXPECT_EQ(Camera2D::ViewportFor(21.0f / 9), (Rect{0, 0, 1, 1}));
    EXPECT_NEAR(Camera2D::ViewportFor(2.5f).width, 0.9333f, 1e-4f);
}

TEST(MapEx, TheBestCircleCoversTheCrowdEvenWithTwinsInIt)
{
    EXPECT_EQ(MapEx::GetCirclePoint({0, 0}, {0, 2}, 1), (std::vector<Vector2>{{0, 1}}));
    EXPECT_NEAR(std::abs(MapEx::GetCirclePoint({0, 0}, {2, 0}, 2).at(1).y), std::sqrt(3.0f), 1e-6f);

    // The twins have no distance between them to build a circle on. The pair (0, 0) and (0, 2)
    // gives the centre (0, 1), with two more points inside, so 4.
    const auto [center, count] = MapEx::GetCircleMaxNum({{9, 9}, {9, 9}, {0, 0}, {0, 2}, {0.5f, 1}, {-0.5f, 1}}, 1);
    EXPECT_EQ(center, (Vector2{0, 1}));
    EXPECT_EQ(count, 4);
    EXPECT_EQ(MapEx::GetCircleMaxNum({{1, 1}, {8, 8}}, 1).first, (Vector2{1, 1}));
}

TEST(MapEx, OfTwoEqualCrowdsTheBestCircleTakesTheFirstListed)
{
    // Centres (8, 0) and (1, 0) each cover two points; (9, 0) comes first in the list, so its pair
    // wins.
    EXPECT_EQ(MapEx::GetCircleMaxNum({{9, 0}, {0, 0}, {2, 0}, {7, 0}}, 1).first, (Vector2{8, 0}));
}

TEST(MapEx, LinesAndSegmentsCross)
{
    // Each line is given by two points and runs on beyond them: x = 2 meets y = x at (2, 2).
    EXPECT_EQ(MapEx::GetIntersection({2, 0}, {2, 1}, {0, 0}, {1, 1}), std::pair(true, Vector2{2, 2}));
    EXPECT_FALSE(MapEx::GetIntersection({0, 0}, {1, 1}, {0, 1}, {2, 3}).first);
    EXPECT_TRUE(MapEx::CheckDirCross({0, 0}, {2, 2}, {0, 2}, {2, 0}));
    EXPECT_TRUE(MapEx::CheckDirCross({0, 0}, {2, 0}, {1, 0}, {3, 0}));
    EXPECT_FALSE(MapEx::CheckDirCross({0, 0}, {1, 0}, {2, 0}, {3, 0}));
}

} // namespace
} // namespace Velmora
