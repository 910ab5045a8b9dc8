#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/SpatialGrid.h"

#include <array>
#include <vector>

namespace Engine {

// The enabled colliders and what a fixed step does with them: it moves the bodies and finds who touches whom. The game
// uses it through `Physics`.
class ContactWorld {
public:
    static constexpr int LayerCount = 32;

    static ContactWorld& I();

    // For each layer, the layers that it meets.
    std::array<uint32_t, LayerCount> masks{};

    void Add(Collider& collider);
    // A body that has a move to make.
    void Add(RigidBody& body);

    template <class Visit>
    void ForEachCollider(Visit&& visit) const
    {
        for (Collider* collider : m_colliders) {
            if (collider && collider->m_ticket != 0) {
                visit(*collider);
            }
        }
    }

    void Step();

private:
    // A collider as it stands in this step.
    struct Proxy {
        Collider* collider;
        Shape shape;
        Vector2 travel; // swept to get here
        int layer;
        bool solid;

        SpatialGrid::Box SweptBox() const;
    };

    void TakeProxies();
    void MoveBodies();
    void MoveBody(RigidBody& body, Vector2 move);
    // As much of a move as a solid collider can make, sliding along those in its way.
    Vector2 Slide(const Proxy& mover, Vector2 move);
    void PushAside(const Proxy& pusher);
    bool Blocks(const Proxy& blocker, const Proxy& mover) const;
    void FindContacts();
    void TestPair(const Proxy& a, const Proxy& b);

    // Held, so that a step reads only the colliders themselves to find which are still enabled: a destroyed one has
    // been disabled, and is let go at the next step.
    std::vector<Ref<Collider>> m_colliders;
    std::vector<Weak<RigidBody>> m_moved;
    uint64_t m_lastTicket = 0;
    ContactTracker m_tracker;

    // Rebuilt in each step; members only to keep their memory.
    std::vector<Proxy> m_proxies;
    std::vector<Proxy*> m_parts; // of the body being moved
    std::vector<Shape> m_blockers;
    SpatialGrid m_grid;
};

} // namespace Engine
