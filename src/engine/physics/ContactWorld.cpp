#include "engine/physics/ContactWorld.h"

#include "engine/Prefetch.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Interpolation.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

#include <bit>
#include <limits>
#include <span>

namespace Engine {

namespace {

// World units. A blocked body stops a clearance short of its blocker.
constexpr float Clearance = 0.002f;
// Bytes at the front of a scene object that a step reads: its first line.
constexpr size_t OwnerFront = 64;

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

// Holds nothing; it grows to hold each box that it is given.
constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr SpatialGrid::Box Nothing{{Infinity, Infinity}, {-Infinity, -Infinity}};

constexpr void Grow(SpatialGrid::Box& bounds, const SpatialGrid::Box& box)
{
    bounds.min = {std::min(bounds.min.x, box.min.x), std::min(bounds.min.y, box.min.y)};
    bounds.max = {std::max(bounds.max.x, box.max.x), std::max(bounds.max.y, box.max.y)};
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
        m_entries.push_back({&collider, &collider.Owner()});
    }
    collider.m_swept = {};
    Renew(m_entries[collider.m_slot]);
}

void ContactWorld::Renew(Entry& entry)
{
    entry.ticket = ++m_lastTicket;
    entry.layer = static_cast<int16_t>(entry.owner->Layer());
}

void ContactWorld::Forget(Collider& collider)
{
    m_entries[std::exchange(collider.m_slot, Collider::Unlisted)] = {};
    ++m_holes;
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

void ContactWorld::TakeProxies()
{
    m_proxies.clear();
    m_pushers.clear();
    m_counts.fill(0);
    // Nothing here adds an entry, so the span stays good.
    const std::span<Entry> entries(m_entries);
    // Closing up moves every entry behind the first hole, so it waits until a quarter of the list is holes.
    const bool closesUp = m_holes > entries.size() / 4;
    size_t kept = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i + PrefetchDistance < entries.size() && entries[i + PrefetchDistance].ticket != 0) {
            // Of the collider only the line that its shape and way fill; of its object only the front, which holds
            // its placement, layer and teleport count.
            PrefetchBytes(&entries[i + PrefetchDistance].collider->offset, sizeof(Vector2));
            PrefetchBytes(entries[i + PrefetchDistance].owner, OwnerFront);
        }
        if (entries[i].ticket == 0) {
            if (Collider* gone = std::exchange(entries[i].collider, nullptr)) {
                gone->m_slot = Collider::Unlisted;
                ++m_holes;
            }
            continue;
        }
        if (closesUp && kept != i) {
            entries[kept] = entries[i];
            entries[kept].collider->m_slot = static_cast<uint32_t>(kept);
        }
        Entry& entry = entries[closesUp ? kept++ : i];
        Collider& collider = *entry.collider;
        const SceneObject& owner = *entry.owner;
        if (entry.layer != owner.Layer()) {
            Renew(entry);
        }
        // Most colliders stand still, and are only read.
        const Vector2 swept = collider.m_swept;
        const bool hasWay = swept != Vector2::Zero;
        if (hasWay) {
            collider.m_swept = {};
        }
        if (masks.at(owner.Layer()) == 0) {
            // It meets nothing, so its way is dropped unread, without a look at its object's teleports.
            continue;
        }
        const Vector2 travel = hasWay && owner.TeleportCount() == collider.m_teleports ? swept : Vector2{};
        ++m_counts[entry.layer];
        if (!collider.isTrigger && IsKinematic(collider.Body())) {
            m_pushers.push_back(static_cast<uint32_t>(m_proxies.size()));
        }
        m_proxies.emplace_back(&collider, collider.ShapeAt(owner.LocalToWorld()), travel, entry.layer,
                               !collider.isTrigger);
    }
    if (closesUp) {
        m_entries.resize(kept);
        m_holes = 0;
    }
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

    for (const uint32_t pusher : m_pushers) {
        PushAside(m_proxies[pusher]);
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
    std::array<uint32_t, LayerCount> sought{};
    uint32_t filed = 0;
    for (int layer = 0; layer < LayerCount; ++layer) {
        for (int other = 0; m_counts[layer] > 0 && other < LayerCount; ++other) {
            if (m_counts[other] > 0 && std::pair(m_counts[other], other) <= std::pair(m_counts[layer], layer)) {
                sought[layer] |= masks[layer] & 1U << other;
            }
        }
        filed |= sought[layer];
    }

    // A span, as neither filing nor testing changes the list, and the loops then need not read its size again.
    const std::span<const Proxy> proxies(m_proxies);
    std::array<SpatialGrid::Box, LayerCount> filedBounds;
    filedBounds.fill(Nothing);
    m_grid.Clear();
    for (uint32_t i = 0; i < proxies.size(); ++i) {
        if ((filed >> proxies[i].layer & 1) != 0) {
            const SpatialGrid::Box box = proxies[i].SweptBox();
            m_grid.Insert(i, box, proxies[i].layer);
            Grow(filedBounds[proxies[i].layer], box);
        }
    }
    // A box outside all that its layer seeks finds nothing, and is not looked up: most pickups are far from the player.
    std::array<SpatialGrid::Box, LayerCount> reach;
    reach.fill(Nothing);
    for (int layer = 0; layer < LayerCount; ++layer) {
        for (uint32_t others = sought[layer]; others != 0; others &= others - 1) {
            Grow(reach[layer], filedBounds[std::countr_zero(others)]);
        }
    }
    for (uint32_t i = 0; i < proxies.size(); ++i) {
        const Proxy& proxy = proxies[i];
        if (sought[proxy.layer] == 0) {
            continue;
        }
        const SpatialGrid::Box box = proxy.SweptBox();
        if (!reach[proxy.layer].Overlaps(box)) {
            continue;
        }
        m_grid.Query(
            box,
            [&](uint32_t found) {
                const Proxy& other = proxies[found];
                if (other.layer != proxy.layer || found < i) {
                    TestPair(proxy, other);
                }
            },
            sought[proxy.layer]);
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
