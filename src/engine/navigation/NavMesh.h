#pragma once

#include "base/Rect.h"
#include "base/Vector2.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace Engine {

using namespace Base;

// A place on one `NavMesh`.
struct NavPoint {
    uint64_t polygon = 0;
    Vector2 position;
};

// The polygons that the centre of an agent of one radius can reach, and the questions that steering asks of them.
class NavMesh {
public:
    NavMesh(std::span<const Rect> floors, std::span<const Rect> obstacles, float agentRadius);
    ~NavMesh();

    // Differs from that of every other mesh, so that a point of an earlier build is noticed.
    uint32_t Id() const { return m_id; }

    // The nearest place within `reach` units.
    std::optional<NavPoint> Nearest(Vector2 position, float reach) const;
    // The nearest place to a point that may lie anywhere. A crowd asks for the same one, so the last is remembered.
    std::optional<NavPoint> Goal(Vector2 position);
    bool IsInSight(const NavPoint& from, Vector2 to) const;
    // The first corner of the shortest way, or of the way to the nearest place that can be reached.
    Vector2 NextCorner(const NavPoint& from, const NavPoint& to) const;
    // Goes a short way towards `to`, sliding along the mesh's edge.
    NavPoint Slide(const NavPoint& from, Vector2 to) const;

private:
    struct Detour;

    std::unique_ptr<Detour> m_detour; // none when nothing is walkable
    uint32_t m_id;
    Vector2 m_min;
    Vector2 m_max;
    std::optional<Vector2> m_lastAsked;
    std::optional<NavPoint> m_lastGoal;
};

} // namespace Engine
