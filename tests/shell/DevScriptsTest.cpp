/*
 * Checks the distance and sector geometry with plain numbers first, then the same intersection
 * test in a running scene. There the shapes come from a template, the test moves the circle, and
 * after a frame the sprite's colour gives the verdict: green for meeting, red for apart.
 */
#include "shell/TouchScene.h"
#include "shell/dev/IntersectCheck.h"
#include "shell/dev/PointToSegDist.h"

using namespace Velmora;

namespace {

TEST(PointToSegDist, MeasuresToTheNearestPointOfTheSegment)
{
    EXPECT_EQ(PointToSegDist::Dist(0, 1, -1, 0, 1, 0), 1);
    // The point lies beyond the end at (1, 0), so the distance is 3 - 1 = 2 and not the 0 of the
    // endless line.
    EXPECT_EQ(PointToSegDist::Dist(3, 0, -1, 0, 1, 0), 2);
    EXPECT_EQ(PointToSegDist::Dist(-2, 0, -1, 0, 1, 0), 1);
    // Both ends are equal, so the segment has no direction and the distance is that to the point:
    // 3 and 4 give 5.
    EXPECT_EQ(PointToSegDist::Dist(3, 4, 0, 0, 0, 0), 5);
}

TEST(IntersectCheck, SeparatesACircleFromASector)
{
    // The sector has its tip at the origin, radius 2, and opens 30 degrees to either side of +x.
    // Touching counts, as 3 = 2 + 1 does. The circle at (0, 2) is near enough by distance but lies
    // about 1.73 from the nearer edge, more than its radius of 0.5.
    const struct {
        Vector2 centre;
        float radius;
        bool meets;
    } cases[] = {{{2.5f, 0}, 1, true},  {{3, 0}, 1, true},         {{3.5f, 0}, 1, false},
                 {{0, 2}, 0.5f, false}, {{-0.6f, 0}, 0.5f, false}, {{0, 0}, 0.5f, true}};
    for (const auto& [centre, radius, meets] : cases) {
        EXPECT_EQ(IntersectCheck::CheckSectorDiskIntersect(centre, radius, {}, 2, 30, {1, 0}), meets)
            << centre.x << ", " << centre.y;
    }
}

class DevSceneTest : public TouchScene {
protected:
    DevSceneTest()
    {
        BehaviourRegistry& registry = BehaviourRegistry::I();
        registry.Add<CircleDrawer>("CircleDrawer");
        registry.Add<SectorDrawer>("SectorDrawer");
        registry.Add<IntersectCheck>("IntersectCheck");
    }
};

TEST_F(DevSceneTest, TheDrawnShapesAreCheckedEveryFrameEvenWhenTheSectorIsWide)
{
    // A half angle of 120 degrees makes the sector wider than a half circle, so a good part of it
    // lies behind its tip.
    const Ref<SceneObject> bench = Template::Parse(R"(
children:
  SD:
    SectorDrawer: {Radius: 2, HalfAngel: 120, Count: 3}
    children: {Point: {}, LineA: {LineRenderer: {}}, LineB: {LineRenderer: {}}, LineC: {LineRenderer: {}}}
  CD:
    LineRenderer: {}
    CircleDrawer: {Radius: 0.25, Count: 7, LineRenderer: .}
  SR:
    SpriteRenderer: {}
    IntersectCheck: {SR: .}
)")
                                       ->Instantiate();
    const IntersectCheck& check = *bench->GetInChildren<IntersectCheck>();

    // This centre lies about 107 degrees from +x, within the 120, and 1.04 from the tip, so the
    // shapes meet.
    check.CD->Owner().SetPosition({-0.3f, -1});
    Frame();
    EXPECT_EQ(check.SR->color, (Color{0, 1, 0, 1}));
    // Straight behind the tip the angle is 180 degrees. The nearest edge is about 0.87 away, more
    // than the radius of 0.25, so they are apart.
    check.CD->Owner().SetPosition({-1, 0});
    Frame();
    EXPECT_EQ(check.SR->color, (Color{1, 0, 0, 1}));

    const std::vector<Vector2>& ring = check.CD->LineRenderer->positions;
    // A Count of 7 gives 8 positions. A wrong size stops the test before the last one is read.
    ASSERT_EQ(ring.size(), 8U);
    EXPECT_NEAR((ring.back() - Vector2{-1, 0}).Angle(), -3, 0.01f);
    // The arc has to end where the second edge ends, or the drawn outline would have a gap.
    EXPECT_LT(Distance(check.SD->LineC->positions.back(), check.SD->LineB->positions.back()), 1e-4f);
}

} // namespace
