/*
 * Works out where units stand in two ways. Rings draws its points anew in each call, while Scatter
 * picks one of several disks that are sampled once and then cuts or stretches it. Both return only
 * points within the given radius.
 */
#include "battlefield/effects/AreaUnitLayout.h"

#include "base/Entropy.h"
#include "battlefield/effects/PoissonDiskSampleUtils.h"
#include "framework/collections/DravikSortClassExt.h"

namespace Velmora::AreaUnitLayout {

namespace {

constexpr int32_t SampleTypeCount = 7;
constexpr float SampleRadius = 10;
constexpr float SampleSpacing = 2;

std::vector<Vector2> SampleDisk()
{
    std::vector<Vector2> points;
    // Moves the samples by 10 on both axes, so that (10, 10) becomes the centre, and drops those
    // outside the circle of radius 10.
    for (const Vector2 sample : PoissonDiskSampleUtils::Generate(SampleSpacing, 2 * SampleRadius)) {
        if (const Vector2 point = sample - Vector2::One * SampleRadius; point.Length() <= SampleRadius)
            points.push_back(point);
    }
    return DravikSortClassExt::DravikSort(points, [](Vector2 point) { return point.SqrLength(); });
}

const std::vector<std::vector<Vector2>>& PreSamplePoints()
{
    // Sampled at the first call and kept until the program ends, so later areas only choose among
    // these sets.
    static const auto sets = [] {
        std::vector<std::vector<Vector2>> made(SampleTypeCount);
        std::generate(made.begin(), made.end(), SampleDisk);
        return made;
    }();
    return sets;
}

} // namespace

std::vector<Vector2> Rings(float radius, float ringDensity, float pointDensity, float jitter)
{
    std::vector<Vector2> points;
    // Radius 4 with both densities at 0.5 gives rings at 0, 2 and 4 with 1, 6 and 12 points,
    // before the jitter pushes some over the edge.
    for (int ring = 0; ring <= FloorToInt(radius * ringDensity); ++ring) {
        const float distance = ring == 0 ? 0 : static_cast<float>(ring) / ringDensity;
        // By its length the centre would get no point at all, so it is given one.
        const int count = ring == 0 ? 1 : FloorToInt(distance * 2 * Pi * pointDensity);
        // Each ring is turned by its own random angle, so the points do not line up from ring to
        // ring.
        const float phase = Entropy::Range(0.0f, 360.0f);
        for (int i = 0; i < count; ++i) {
            Vector2 point =
                Vector2::FromAngle(phase + 360 * static_cast<float>(i) / static_cast<float>(count)) * distance;
            point.x += Entropy::Range(-jitter, jitter);
            point.y += Entropy::Range(-jitter, jitter);
            if (point.Length() <= radius)
                points.push_back(point);
        }
    }
    return points;
}

std::vector<Vector2> Scatter(float radius)
{
    const std::vector<std::vector<Vector2>>& sets = PreSamplePoints();
    // Radius 25 stretches the disk by 2.5, which keeps the number of points and widens their
    // spacing. Radius 5 leaves the scale at 1, and the points beyond 5 are dropped.
    const float stretch = std::max(radius / SampleRadius, 1.0f);
    std::vector<Vector2> points;
    for (const Vector2 point : sets[static_cast<size_t>(Entropy::Range(0, SampleTypeCount))]) {
        if (point.Length() <= radius)
            points.push_back(point * stretch);
    }
    return points;
}

} // namespace Velmora::AreaUnitLayout
