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

    // Lists the collider if it is not, and starts its way and a spell of being enabled.
    void Add(Collider& collider);
    // A body that has a move to make.
    void Add(RigidBody& body);

    template <class Visit>
    void ForEachCollider(Visit&& visit) const
    {
        for (const Entry& entry : m_entries) {
            if (entry.ticket != 0) {
                visit(*entry.collider);
            }
        }
    }

    void Step();

private:
    friend class Collider;

    // What a step keeps of a listed collider from one step to the next. Held here rather than in the collider, so that
    // a step tells which colliders are enabled from one array of small records, and reads of each only its shape and
    // way. The array has holes where colliders went, until it closes up.
    struct Entry {
        // None once it has been let go or freed, which leaves a hole. A collider that is freed while listed takes
        // itself off, so the list needs no `Ref` to keep it alive.
        Collider* collider = nullptr;
        // The collider's own, which never changes. It is read only while the collider is enabled, and so alive.
        SceneObject* owner = nullptr;
        // Names its present spell of being enabled on one layer; 0 while it is disabled.
        uint64_t ticket = 0;
        int16_t layer = 0; // that of the ticket; -1 once the object has left it
    };

    // World units: solids within it count as touching.
    static constexpr float Skin = 0.02f;

    // A collider as it stands in this step.
    struct Proxy {
        Collider* collider;
        Shape shape;
        Vector2 travel; // swept to get here
        int16_t layer;
        bool solid;

        SpatialGrid::Box SweptBox() const
        {
            const Vector2 extent = shape.Extent() + Vector2{Skin, Skin};
            const Vector2 end = shape.center;
            const Vector2 start = end - travel;
            return {Vector2{std::min(start.x, end.x), std::min(start.y, end.y)} - extent,
                    Vector2{std::max(start.x, end.x), std::max(start.y, end.y)} + extent};
        }
    };

    // A new ticket, on the object's present layer.
    void Renew(Entry& entry);
    // Leaves a hole where a freed collider was.
    void Forget(Collider& collider);
    void TakeProxies();
    void MoveBodies();
    void MoveBody(RigidBody& body, Vector2 move);
    // As much of a move as a solid collider can make, sliding along those in its way.
    Vector2 Slide(const Proxy& mover, Vector2 move);
    void PushAside(const Proxy& pusher);
    bool Blocks(const Proxy& blocker, const Proxy& mover) const;
    void FindContacts();
    void TestPair(const Proxy& a, const Proxy& b);

    // In the order in which the colliders were first enabled. A destroyed one has been disabled, and is let go at the
    // next step. It leaves a hole, so that the others need not move up at every step; they close up once the holes
    // are many.
    std::vector<Entry> m_entries;
    size_t m_holes = 0;
    std::vector<Weak<RigidBody>> m_moved;
    uint64_t m_lastTicket = 0;
    ContactTracker m_tracker;

    // The proxies on each layer, counted as a step takes them.
    std::array<uint32_t, LayerCount> m_counts{};

    // Rebuilt in each step; members only to keep their memory.
    std::vector<Proxy> m_proxies;
    // Those of solid colliders with a kinematic body, in order. Found as the proxies are taken, while their colliders
    // are at hand; nothing between that and the moves can change them.
    std::vector<uint32_t> m_pushers;
    std::vector<Proxy*> m_parts; // of the body being moved
    std::vector<Shape> m_blockers;
    SpatialGrid m_grid;
};

} // namespace Engine
