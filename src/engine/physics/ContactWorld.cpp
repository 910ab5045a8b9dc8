#include "engine/physics/ContactWorld.h"

#include "engine/Prefetch.h"
#include "engine/physics/Interpolation.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

#include <span>

namespace Engine {

namespace {

// World units. A blocked body stops a clearance short of its blocker, and solids within the skin count as touching.
constexpr float Clearance = 0.002f;
constexpr float Skin = 0.02f;

// Keeps a shape that has just taken a short step from being any deeper in a blocker than it was before. It is not
// thrown out of one that has walked into it. False when it is wedged.
bool KeepOut(Shape& shape, const Shape& before, std::span<const Shape> blockers)
{
    constexpr int MostPasses = 4;
    for (int pass = 0; pass < MostPasses; ++pass) {
        bool isClear = true;
        for (const Shape& blocker : blockers) {
            const Separation now = Separate(shape, blocker);
            const float deeper = std::min(Separate(before, blocker).gap, 0.0f) - now.gap;
            if (deeper > 0) {
                shape.center += now.normal * (deeper + Clearance);
                isClear = false;
            }
        }
        if (isClear) {
            return true;
        }
    }
    return false;
}

bool IsKinematic(const RigidBody* body)
{
    return body && body->kinematic;
}

} // namespace

ContactWorld& ContactWorld::I()
{
    static auto& world = *new ContactWorld;
    return world;
}

void ContactWorld::Add(Collider& collider)
{
    if (collider.m_slot == Collider::Unlisted) {
        collider.m_slot = static_cast<uint32_t>(m_entries.size());
        m_entries.push_back({&collider});
    }
    Entry& entry = m_entries[collider.m_slot];
    entry.swept = {};
    Renew(entry);
}

void ContactWorld::Renew(Entry& entry)
{
    entry.ticket = ++m_lastTicket;
    entry.layer = static_cast<int16_t>(entry.collider->Owner().Layer());
}

void ContactWorld::Add(RigidBody& body)
{
    if (!std::exchange(body.m_listed, true)) {
        m_moved.emplace_back(&body);
    }
}

void ContactWorld::Step()
{
    TakeProxies();
    MoveBodies();
    FindContacts();
    m_tracker.Deliver();
}

SpatialGrid::Box ContactWorld::Proxy::SweptBox() const
{
    const Vector2 extent = shape.Extent() + Vector2{Skin, Skin};
    const Vector2 end = shape.center;
    const Vector2 start = end - travel;
    return {Vector2{std::min(start.x, end.x), std::min(start.y, end.y)} - extent,
            Vector2{std::max(start.x, end.x), std::max(start.y, end.y)} + extent};
}

void ContactWorld::TakeProxies()
{
    m_proxies.clear();
    const auto at = [this](size_t i) { return i < m_entries.size() ? &m_entries[i] : nullptr; };
    size_t kept = 0;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (const Entry* later = at(i + PrefetchDistance); later && later->ticket != 0) {
            Prefetch(later->collider.Get());
        }
        if (const Entry* later = at(i + PrefetchDistance / 2); later && later->ticket != 0) {
            Prefetch(later->collider->OwnerIfAny());
        }
        if (m_entries[i].ticket == 0) {
            m_entries[i].collider->m_slot = Collider::Unlisted;
            continue;
        }
        if (kept != i) {
            m_entries[kept] = std::move(m_entries[i]);
            m_entries[kept].collider->m_slot = static_cast<uint32_t>(kept);
        }
        Entry& entry = m_entries[kept++];
        Collider& collider = *entry.collider;
        const SceneObject& owner = collider.Owner();
        if (entry.layer != owner.Layer()) {
            Renew(entry);
        }
        const Vector2 swept = std::exchange(entry.swept, {});
        if (masks.at(owner.Layer()) == 0) {
            // It meets nothing, so its way is dropped unread, without a look at its object's teleports.
            continue;
        }
        const Vector2 travel = owner.TeleportCount() == entry.teleports ? swept : Vector2{};
        m_proxies.push_back({&collider, collider.WorldShape(), travel, entry.layer, !collider.isTrigger});
    }
    m_entries.resize(kept);
}

void ContactWorld::MoveBodies()
{
    for (RigidBody* body : m_moved) {
        if (body) {
            body->m_listed = false;
            MoveBody(*body, body->TakeMove());
        }
    }
    m_moved.clear();

    for (const Proxy& proxy : m_proxies) {
        if (proxy.solid && IsKinematic(proxy.collider->Body())) {
            PushAside(proxy);
        }
    }
}

void ContactWorld::MoveBody(RigidBody& body, Vector2 move)
{
    if (move == Vector2::Zero) {
        return;
    }
    m_parts.clear();
    for (Proxy& proxy : m_proxies) {
        if (proxy.collider->Body() == &body) {
            m_parts.push_back(&proxy);
            move = proxy.solid && !body.kinematic ? Slide(proxy, move) : move;
        }
    }
    for (Proxy* part : m_parts) {
        part->shape.center += move;
    }
    Interpolation::Move(body.Owner(), body.Owner().Position() + move);
}

bool ContactWorld::Blocks(const Proxy& blocker, const Proxy& mover) const
{
    return blocker.solid && mover.solid && (masks[mover.layer] >> blocker.layer & 1) != 0 &&
           blocker.collider->Body() != mover.collider->Body();
}

Vector2 ContactWorld::Slide(const Proxy& mover, Vector2 move)
{
    const float distance = move.Length();
    m_blockers.clear();
    for (const Proxy& other : m_proxies) {
        if (Blocks(other, mover) && Separate(mover.shape, other.shape).gap < distance + Skin) {
            m_blockers.push_back(other.shape);
        }
    }
    if (m_blockers.empty()) {
        return move;
    }

    // In steps of half its own thickness it cannot jump a wall.
    constexpr int MostSteps = 256;
    const Vector2 extent = mover.shape.Extent();
    const int steps = Clamp(CeilToInt(distance / std::max(std::min(extent.x, extent.y), Skin)), 1, MostSteps);
    Shape shape = mover.shape;
    for (int step = 0; step < steps; ++step) {
        Shape next = shape;
        next.center += move / static_cast<float>(steps);
        if (!KeepOut(next, shape, m_blockers)) {
            break;
        }
        shape = next;
    }
    return shape.center - mover.shape.center;
}

void ContactWorld::PushAside(const Proxy& pusher)
{
    for (const Proxy& other : m_proxies) {
        RigidBody* body = Blocks(pusher, other) ? other.collider->Body() : nullptr;
        if (body && !body->kinematic) {
            if (const Separation separation = Separate(other.shape, pusher.shape); separation.gap < 0) {
                MoveBody(*body, separation.normal * (Clearance - separation.gap));
            }
        }
    }
}

void ContactWorld::FindContacts()
{
    // Of two layers that meet, the smaller goes into the grid and the larger looks it up. So the many bullets, which
    // never meet each other, are never filed.
    std::array<uint32_t, LayerCount> counts{};
    for (const Proxy& proxy : m_proxies) {
        ++counts[proxy.layer];
    }
    std::array<uint32_t, LayerCount> sought{};
    uint32_t filed = 0;
    for (int layer = 0; layer < LayerCount; ++layer) {
        for (int other = 0; counts[layer] > 0 && other < LayerCount; ++other) {
            if (counts[other] > 0 && std::pair(counts[other], other) <= std::pair(counts[layer], layer)) {
                sought[layer] |= masks[layer] & 1U << other;
            }
        }
        filed |= sought[layer];
    }

    // A span, as neither filing nor testing changes the list, and the loops then need not read its size again.
    const std::span<const Proxy> proxies(m_proxies);
    m_grid.Clear();
    for (uint32_t i = 0; i < proxies.size(); ++i) {
        if ((filed >> proxies[i].layer & 1) != 0) {
            m_grid.Insert(i, proxies[i].SweptBox());
        }
    }
    for (uint32_t i = 0; i < proxies.size(); ++i) {
        const Proxy& proxy = proxies[i];
        if (sought[proxy.layer] == 0) {
            continue;
        }
        m_grid.Query(proxy.SweptBox(), [&](uint32_t found) {
            const Proxy& other = proxies[found];
            if ((sought[proxy.layer] >> other.layer & 1) != 0 && (other.layer != proxy.layer || found < i)) {
                TestPair(proxy, other);
            }
        });
    }
}

void ContactWorld::TestPair(const Proxy& a, const Proxy& b)
{
    const bool solid = a.solid && b.solid;
    const Vector2 travel = a.travel - b.travel;
    Shape start = a.shape;
    start.center -= travel;
    start.radius += solid ? Skin : 0;
    const std::optional<float> time = TimeOfImpact(start, travel, b.shape);
    if (!time) {
        return;
    }
    const RigidBody* bodyA = a.collider->Body();
    const RigidBody* bodyB = b.collider->Body();
    if (bodyA ? bodyA == bodyB : &a.collider->Owner() == &b.collider->Owner()) {
        return;
    }
    using Kind = ContactTracker::Kind;
    const bool pushes = IsKinematic(bodyA) || IsKinematic(bodyB);
    m_tracker.Touch(*a.collider, *b.collider, !solid ? Kind::Trigger : pushes ? Kind::Push : Kind::Collision, *time);
}

} // namespace Engine
