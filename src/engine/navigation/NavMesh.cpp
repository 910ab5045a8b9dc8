/*
 * Turns floor and obstacle rectangles into a navigation mesh and answers the questions that
 * steering asks of it. The constructor paints the rectangles onto a grid of cells, has Recast
 * shrink the result by the agent's radius and cut it into polygons, and packs those for Detour.
 * The queries lift a 2D point into Detour's space and flatten the answer. A `NavPoint` must come
 * from this very mesh, because its polygon means nothing in another. Detour's query object writes
 * to its search nodes even in const methods, so two threads must not query one mesh at once.
 */
#include "engine/navigation/NavMesh.h"

#include "base/Error.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <vector>

namespace Engine {

namespace {

constexpr float CellSize = 0.5f; // world units
constexpr int Headroom = 3;      // cells; the world is flat, so any height that the builder accepts will do
// A longer path loses its far end, which does no harm to `NextCorner`, as it wants only the first
// corner.
constexpr int MostPathPolygons = 128;
constexpr int SearchNodes = 1024;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// The mesh lies in the x-z plane of a space with y up.
using Point3 = std::array<float, 3>;

Point3 Lift(Vector2 point)
{
    return {point.x, 0, point.y};
}

Vector2 Flatten(const float* point)
{
    return {point[0], point[2]};
}

dtPolyRef PolygonOf(const NavPoint& point)
{
    // The value began as a `dtPolyRef`, so nothing is lost if that type is narrower than the 64
    // bits kept.
    return static_cast<dtPolyRef>(point.polygon);
}

void Check(bool succeeded, const char* step)
{
    if (!succeeded) {
        Fail("cannot build a navigation mesh: {} failed", step);
    }
}

// Which cells of the bounds are walkable, row by row.
struct CellMap {
    Vector2 origin;
    int width;
    int height;
    // Takes its size from `width` and `height`, so it must be declared after them.
    std::vector<uint8_t> walkable = std::vector<uint8_t>(static_cast<size_t>(width) * height);

    // Marks every cell that the area reaches into.
    void Paint(const Rect& area, bool value)
    {
        constexpr float Slack = 0.01f; // of a cell, against rounding at an edge that lies on the grid
        const Vector2 min = (area.Min() - origin) / CellSize;
        const Vector2 max = (area.Max() - origin) / CellSize;
        // From an origin of 0, an area from x = 1 to 2.2 spans 2 to 4.4 cells and marks cells 2, 3
        // and 4. One that ends at 2 marks only 2 and 3, even if the division gives 4.001. Clamping
        // to the map lets an obstacle stick out beyond the floors.
        const int right = std::min(CeilToInt(max.x - Slack), width);
        const int top = std::min(CeilToInt(max.y - Slack), height);
        for (int y = std::max(FloorToInt(min.y + Slack), 0); y < top; ++y) {
            for (int x = std::max(FloorToInt(min.x + Slack), 0); x < right; ++x) {
                walkable[static_cast<size_t>(y) * width + x] = value;
            }
        }
    }
};

// The result has no polygons when nothing is walkable or eroding leaves nothing, so the caller
// must look at `npolys`.
Owned<rcPolyMesh> BuildPolygons(const CellMap& cells, float agentRadius)
{
    rcContext context(false);
    // The field begins one cell below zero and each span is one cell high, so the floor's top lies
    // at -0.5 + 0.5 = 0, the height that `Lift` gives to points.
    const Point3 min{cells.origin.x, -CellSize, cells.origin.y};
    const Point3 max{min[0] + static_cast<float>(cells.width) * CellSize, Headroom * CellSize,
                     min[2] + static_cast<float>(cells.height) * CellSize};

    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Check(rcCreateHeightfield(&context, *field, cells.width, cells.height, min.data(), max.data(), CellSize, CellSize),
          "the height field");
    for (int y = 0; y < cells.height; ++y) {
        for (int x = 0; x < cells.width; ++x) {
            if (cells.walkable[static_cast<size_t>(y) * cells.width + x] != 0) {
                Check(rcAddSpan(&context, *field, x, y, 0, 1, RC_WALKABLE_AREA, 1), "a span");
            }
        }
    }

    const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Check(rcBuildCompactHeightfield(&context, Headroom, 1, *field, *open), "compacting");
    // Rounded up to whole cells, so that the clearance is not less than the radius: 0.5 gives 1
    // cell, 0.85 gives 2 and 1.5 gives 3. The outer rim of the floors is eaten away like the cells
    // round an obstacle.
    Check(rcErodeWalkableArea(&context, CeilToInt(agentRadius / CellSize), *open), "eroding");
    // The monotone split needs no distance field, so none is built before it.
    Check(rcBuildRegionsMonotone(&context, *open, 0, 0, 0), "finding regions");

    constexpr float MostOutlineError = 0.8f; // cells
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Check(rcBuildContours(&context, *open, MostOutlineError, 0, *contours), "tracing outlines");

    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    if (contours->nconts > 0) {
        Check(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons), "making polygons");
    }
    return polygons;
}

} // namespace

struct NavMesh::Detour {
    Owned<dtNavMesh> mesh{dtAllocNavMesh(), dtFreeNavMesh};
    Owned<dtNavMeshQuery> query{dtAllocNavMeshQuery(), dtFreeNavMeshQuery};
    dtQueryFilter filter;

    // Needs at least one polygon, as Detour refuses to pack none. Packing copies the arrays, so
    // the polygon mesh may be freed afterwards.
    Detour(rcPolyMesh& polygons, float agentRadius)
    {
        // The filter passes a polygon that has any flag.
        std::fill_n(polygons.flags, polygons.npolys, 1);

        dtNavMeshCreateParams params{};
        params.verts = polygons.verts;
        params.vertCount = polygons.nverts;
        params.polys = polygons.polys;
        params.polyAreas = polygons.areas;
        params.polyFlags = polygons.flags;
        params.polyCount = polygons.npolys;
        params.nvp = polygons.nvp;
        std::copy_n(polygons.bmin, 3, params.bmin);
        std::copy_n(polygons.bmax, 3, params.bmax);
        params.walkableHeight = Headroom * CellSize;
        params.walkableRadius = agentRadius;
        params.walkableClimb = CellSize;
        params.cs = CellSize;
        params.ch = CellSize;

        unsigned char* data = nullptr;
        int size = 0;
        Check(dtCreateNavMeshData(&params, &data, &size), "packing");
        // Once loaded, the block belongs to the mesh, which frees it. After a failure it still has
        // to be freed here.
        if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
            dtFree(data);
            Check(false, "loading");
        }
        Check(dtStatusSucceed(query->init(mesh.get(), SearchNodes)), "preparing queries");
    }
};

NavMesh::NavMesh(std::span<const Rect> floors, std::span<const Rect> obstacles, float agentRadius)
{
    static std::atomic<uint32_t> built = 0;
    // Taken before the early return, so that a mesh without floors has an id too. Ids begin at 1,
    // and the count is atomic because surfaces build on other threads.
    m_id = ++built;
    if (floors.empty()) {
        return;
    }

    m_min = floors.front().Min();
    m_max = floors.front().Max();
    for (const Rect& floor : floors) {
        m_min = {std::min(m_min.x, floor.XMin()), std::min(m_min.y, floor.YMin())};
        m_max = {std::max(m_max.x, floor.XMax()), std::max(m_max.y, floor.YMax())};
    }
    const Vector2 size = (m_max - m_min) / CellSize;
    // Rounded up so that the last, partly covered cell exists: 10.2 units are 20.4 cells and get
    // 21.
    CellMap cells{m_min, CeilToInt(size.x), CeilToInt(size.y)};
    for (const Rect& floor : floors) {
        cells.Paint(floor, true);
    }
    // Must follow all the floors, since the last paint of a cell wins.
    for (const Rect& obstacle : obstacles) {
        cells.Paint(obstacle, false);
    }

    const Owned<rcPolyMesh> polygons = BuildPolygons(cells, agentRadius);
    // Otherwise `Nearest` finds nothing and gives out no `NavPoint`. The queries that start from
    // one rely on this and do not test `m_detour`.
    if (polygons->npolys > 0) {
        m_detour = std::make_unique<Detour>(*polygons, agentRadius);
    }
}

// Defaulted here, where `Detour` is complete and can be deleted.
NavMesh::~NavMesh() = default;

std::optional<NavPoint> NavMesh::Nearest(Vector2 position, float reach) const
{
    if (!m_detour) {
        return std::nullopt;
    }
    const Point3 extent{reach, Headroom * CellSize, reach};
    dtPolyRef polygon = 0;
    Point3 nearest{};
    m_detour->query->findNearestPoly(Lift(position).data(), extent.data(), &m_detour->filter, &polygon, nearest.data());
    // The search covers a square, so its corners lie beyond `reach`: with a reach of 2, a place
    // 1.9 off on both axes is found but is 2.7 away, and is dropped.
    if (polygon == 0 || Distance(position, Flatten(nearest.data())) > reach) {
        return std::nullopt;
    }
    return NavPoint{polygon, Flatten(nearest.data())};
}

std::optional<NavPoint> NavMesh::Goal(Vector2 position)
{
    if (m_lastAsked != position) {
        constexpr float UsualReach = 4;
        const Vector2 inBounds = Rect::FromMinMax(m_min, m_max).ClosestPoint(position);
        // Set before the search, so that a failure is remembered as well.
        m_lastAsked = position;
        m_lastGoal = Nearest(inBounds, UsualReach);
        if (!m_lastGoal) {
            // The diagonal is the longest distance within the bounds, 50 for 30 by 40. It comes
            // second because a wide search looks at many more polygons.
            m_lastGoal = Nearest(inBounds, Distance(m_min, m_max));
        }
    }
    return m_lastGoal;
}

bool NavMesh::IsInSight(const NavPoint& from, Vector2 to) const
{
    // Only `t` is wanted, so no room is given for a path. Detour sets it to a huge value when
    // nothing stops the ray.
    dtRaycastHit hit{};
    m_detour->query->raycast(PolygonOf(from), Lift(from.position).data(), Lift(to).data(), &m_detour->filter, 0, &hit);
    // A goal on the very edge may count as a hit just before the end.
    return hit.t > 0.999f;
}

Vector2 NavMesh::NextCorner(const NavPoint& from, const NavPoint& to) const
{
    const Point3 start = Lift(from.position);
    const Point3 end = Lift(to.position);
    std::array<dtPolyRef, MostPathPolygons> path{};
    int pathLength = 0;
    // If the goal cannot be reached, this gives the way to the polygon nearest to it.
    m_detour->query->findPath(PolygonOf(from), PolygonOf(to), start.data(), end.data(), &m_detour->filter, path.data(),
                              &pathLength, MostPathPolygons);

    constexpr int MostCorners = 4;
    std::array<float, size_t{3} * MostCorners> corners{};
    int cornerCount = 0;
    m_detour->query->findStraightPath(start.data(), end.data(), path.data(), pathLength, corners.data(), nullptr,
                                      nullptr, &cornerCount, MostCorners);

    // The first corner is the start, and the next may be one that the agent is as good as standing on.
    constexpr float Reached = 0.25f;
    Vector2 corner = from.position;
    // With corners 0, 0.1 and 3 units away, the third is taken. When no path is found the loop
    // does not run, and the agent's own position is the answer.
    for (int i = 1; i < cornerCount && Distance(corner, from.position) < Reached; ++i) {
        corner = Flatten(&corners[static_cast<size_t>(i) * 3]);
    }
    return corner;
}

NavPoint NavMesh::Slide(const NavPoint& from, Vector2 to) const
{
    // A step is short, so it mostly ends in the polygon that it starts from. The surface's walk then stops at once with
    // the very point, and this finds that answer without the walk, by the same test on the same corners.
    const Point3 start = Lift(from.position);
    const Point3 end = Lift(to);
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    if (dtVisfinite(start.data()) && dtVisfinite(end.data()) &&
        dtStatusSucceed(m_detour->mesh->getTileAndPolyByRef(PolygonOf(from), &tile, &polygon))) {
        std::array<float, size_t{3} * DT_VERTS_PER_POLYGON> corners{};
        for (size_t i = 0; i < polygon->vertCount; ++i) {
            std::copy_n(&tile->verts[size_t{polygon->verts[i]} * 3], 3, &corners[i * 3]);
        }
        // The test ignores height, and the corners are those of the polygon that `from` names.
        if (dtPointInPolygon(end.data(), corners.data(), polygon->vertCount)) {
            return {from.polygon, to};
        }
    }

    // Steps must stay short enough for this, since the last polygon visited is taken as the one
    // that the reached point lies in.
    constexpr int MostVisited = 16;
    std::array<dtPolyRef, MostVisited> visited{};
    int visitedCount = 0;
    Point3 reached{};
    m_detour->query->moveAlongSurface(PolygonOf(from), start.data(), end.data(), &m_detour->filter, reached.data(),
                                      visited.data(), &visitedCount, MostVisited);
    // Nothing visited means that the query failed, and the agent stays where it was.
    return visitedCount == 0 ? from : NavPoint{visited[visitedCount - 1], Flatten(reached.data())};
}

} // namespace Engine
