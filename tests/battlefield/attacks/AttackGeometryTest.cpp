/*
 * Checks the pure geometry behind attacks: where a volley puts its muzzles, how scattered points
 * are spaced, and how curves are cut into points. Each test calls its function directly with small
 * inputs whose results can be worked out by hand, so no battle scene is needed. The sampling tests
 * go from whole point sets down to the wrapping arithmetic. The last test is of another sort and
 * builds a few scene objects to see which children a filter leaves.
 */
#include "battlefield/BezierUtils.h"
#include "battlefield/MonoExt.h"
#include "battlefield/bullets/VolleyShape.h"
#include "battlefield/effects/AreaUnitLayout.h"
#include "battlefield/effects/PoissonDiskSampleUtils.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

TEST(VolleyShape, FansAndRingsSpreadTheirHeadings)
{
    const struct {
        EmitterShape shape;
        float size;
        float maxAngle;
        std::vector<float> headings;
    } cases[] = {
        {EmitterShape::Point, 0, 180, {0}},
        {EmitterShape::Point, 0, 180, {0, -15}},
        {EmitterShape::Point, 0, 180, {0, -20, 20, -40}},
        {EmitterShape::Point, 0, 60, {0, -15, 15, -30, 30}},
        {EmitterShape::Ring, 360, 180, {0, 72, 144, -144, -72}},
        {EmitterShape::Ring, 90, 180, {45, 0, -45}},
    };
    // The aim is along Right, heading 0, and the number of expected headings is also the bullet
    // count. Five bullets within 60 degrees stand 60 / 4 = 15 apart. A full ring of five steps 360
    // / 5 = 72, as its ends would coincide, while a 90 degree arc of three uses both ends and
    // steps 45.
    for (const auto& [kind, size, maxAngle, expected] : cases) {
        VolleyShape shape;
        shape.m_shape = kind;
        shape.m_mode = PositionMode::Equidistant;
        shape.m_size = size;
        shape.m_maxAngle = maxAngle;
        shape.m_intersection = 20;
        shape.m_radius = 2;
        std::vector<float> headings;
        for (const auto& [position, direction] : shape.Place({}, Vector2::Right, static_cast<int>(expected.size()))) {
            headings.push_back(direction.Angle());
            // With the origin at zero, each muzzle lies at the radius of 2 along its own
            // direction.
            EXPECT_LT(Distance(position, direction * 2), 1e-4f);
        }
        // Pointwise compares in order, so a fan must start at the centre and then alternate sides.
        EXPECT_THAT(headings, testing::Pointwise(testing::FloatNear(0.01f), expected));
    }
}

TEST(VolleyShape, AnEdgeRunsFromLeftToRightAcrossTheAim)
{
    VolleyShape shape;
    shape.m_shape = EmitterShape::Edge;
    shape.m_mode = PositionMode::Equidistant;
    shape.m_size = 4;
    shape.m_radius = 1;
    const auto muzzles = shape.Place({}, Vector2::Right, 3);
    EXPECT_EQ(muzzles.front().position, (Vector2{1, 2}));
    EXPECT_EQ(muzzles.back().position, (Vector2{1, -2}));
    EXPECT_EQ(muzzles.back().direction, Vector2::Right);
}

TEST(Sampling, PoissonPointsKeepApartAndInsideTheirSquare)
{
    const std::vector<Vector2> points = PoissonDiskSampleUtils::Generate(2, 20);
    EXPECT_GT(points.size(), 20U);
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_TRUE(points[i].x >= 0 && points[i].x <= 20 && points[i].y >= 0 && points[i].y <= 20);
        // Starting below i visits each pair once and never compares a point with itself.
        for (size_t j = 0; j < i; ++j)
            EXPECT_GT(Distance(points[i], points[j]), 1.41f);
    }
    EXPECT_TRUE(PoissonDiskSampleUtils::Generate(0, 10).empty());
    EXPECT_TRUE(PoissonDiskSampleUtils::Generate(10, 10).empty());
}

TEST(Sampling, TheSquareAndItsGridWrapRound)
{
    using namespace PoissonDiskSampleUtils;
    EXPECT_FLOAT_EQ(WrapRepeatFloat(-1, 21), 20);
    EXPECT_FLOAT_EQ(WrapRepeatFloat(22, 21), 1);
    // -0.5 wraps to 20.5 in a square of 21, and 20.5 / 1.5 = 13.67 falls in cell 13, the last of
    // 14.
    EXPECT_EQ(PositionToGridIndex(-0.5f, 1.5f, 21), 13);
    EXPECT_EQ(PositionToGridIndex(3.1f, 1.5f, 21), 2);
    // -16 lies more than one whole turn below zero, where a plain remainder would give -1.
    for (const auto& [index, wrapped] : {std::pair{-1, 14}, {-16, 14}, {0, 0}, {15, 0}, {16, 1}})
        EXPECT_EQ(WrapIndex(index, 15), wrapped) << index;
}

TEST(Sampling, AScatterIsCutForASmallAreaAndStretchedForALargeOne)
{
    EXPECT_LE(AreaUnitLayout::Scatter(5).back().Length(), 5);
    EXPECT_THAT(AreaUnitLayout::Scatter(25).back().Length(), testing::AllOf(testing::Gt(20), testing::Le(25)));
}

TEST(Bezier, CurvesRunFromEndToEnd)
{
    const auto quadratic = BezierUtils::GetBezierPoints(2, {0, 0}, {2, 4}, {4, 0});
    // Two segments give three points. The middle one is half of (2, 4) plus a quarter of each end,
    // which is (2, 2).
    EXPECT_EQ(quadratic, (std::vector<Vector2>{{0, 0}, {2, 2}, {4, 0}}));
    const auto cubic = BezierUtils::GetBezierPoints(2, {0, 0}, {0, 4}, {4, 4}, {4, 0});
    EXPECT_EQ(cubic, (std::vector<Vector2>{{0, 0}, {2, 3}, {4, 0}}));
}

TEST(MonoExt, AFilterSparesTheChildrenItAccepts)
{
    const Ref<SceneObject> parent = SceneObject::Create("list");
    for (const char* name : {"keep", "a", "keep", "b"})
        SceneObject::Create(name, parent);
    MonoExt::DestroyAllChildren(*parent, true, [](SceneObject& child) { return child.name == "keep"; });
    std::vector<std::string> left;
    MonoExt::ForeachChild(*parent, [&](SceneObject& child) { left.push_back(child.name); });
    EXPECT_EQ(left, (std::vector<std::string>{"keep", "keep"}));
    // A plain TEST has no fixture to clear the scene, so the parent is destroyed here.
    parent->DestroyNow();
}

} // namespace
} // namespace Velmora
