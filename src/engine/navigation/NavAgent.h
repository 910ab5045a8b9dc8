#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <optional>

namespace Engine {

// Walks its object towards a destination in the fixed steps, round walls, obstacles and other agents. It never turns
// the object. Disabled, it stands still and is in nobody's way, but keeps its destination.
class NavAgent final : public Behaviour {
public:
    // An id of `NavAgentTypes`.
    int agentType = 0;
    // Units a second.
    float speed = 3.5f;
    // An agent pays no heed to those with a higher number.
    int avoidancePriority = 50;
    // Units a second. Disabling the agent zeroes it.
    Vector2 velocity;
    // A stopped agent keeps its destination, and others walk round it.
    bool isStopped = false;
    // Without avoidance it walks through other agents.
    bool avoidance = true;

    float Radius() const;

    // Cheap enough to call every frame. For a point off the mesh the agent goes as near as it can.
    void SetDestination(Vector2 destination) { m_destination = destination; }

    // Puts it at a world position, or on the mesh close by, at rest and without a destination.
    void Warp(Vector2 position);
    // True while it is enabled and on, or close to, the active surface of its type.
    bool IsOnNavMesh();

    // The loop's call, once a fixed step.
    static void StepAll(float seconds);

    ~NavAgent() override;

    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Finds its place again if the object or the mesh has changed under it. False when it has none.
    bool Settle(const NavMesh* mesh);
    // The velocity that it would take with nobody in the way.
    Vector2 WantedVelocity(NavMesh& mesh, float seconds);
    void Walk(const NavMesh& mesh, Vector2 newVelocity, float seconds);

    // What a step reads of every agent lies in its first two lines, up to the destination. The corner, behind them,
    // is read only while the destination is out of sight.
    // Whether the destination was out of sight at the last step; `m_cornerLife` means something only while it is.
    bool m_headsForCorner = false;
    std::optional<NavPoint> m_place;
    // The owner's count of teleports when `m_place` was found.
    uint64_t m_teleports = 0;
    uint32_t m_meshId = 0;
    std::optional<Vector2> m_destination;
    // While the destination is out of sight: the corner to head for, and the seconds until it is looked up again.
    Vector2 m_corner;
    float m_cornerLife = 0;
    bool m_listed = false;
};

} // namespace Engine
