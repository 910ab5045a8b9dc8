#include "engine/navigation/Crowd.h"

namespace Engine {

namespace {

// How far beyond touching a walker looks, in world units.
constexpr float Lookout = 0.6f;
// A gap is closed no faster than in this many seconds.
constexpr float BrakingTime = 0.15f;
// An overlap is undone in about this many seconds.
constexpr float PartingTime = 0.08f;
// A velocity follows its aim with this lag in seconds, which keeps a packed crowd from shivering.
constexpr float Inertia = 0.07f;

SpatialGrid::Box BoxAround(Vector2 center, float reach)
{
    return {center - Vector2{reach, reach}, center + Vector2{reach, reach}};
}

Vector2 Limited(Vector2 vector, float length)
{
    return vector.SqrLength() > length * length ? vector.Normalized() * length : vector;
}

// For two on the very same spot: a direction that each works out as the opposite of the other's.
Vector2 TieBreak(uint32_t index, uint32_t otherIndex)
{
    constexpr float GoldenAngle = 137.5f;
    const Vector2 direction = Vector2::FromAngle(static_cast<float>(index + otherIndex) * GoldenAngle);
    return index < otherIndex ? direction : -direction;
}

} // namespace

void Crowd::Gather(std::span<const Walker> walkers)
{
    m_walkers = walkers;
    m_grid.Clear();
    for (uint32_t i = 0; i < walkers.size(); ++i) {
        m_grid.Insert(i, BoxAround(walkers[i].position, walkers[i].radius));
    }
}

Vector2 Crowd::Steer(uint32_t index, float seconds)
{
    const Walker& self = m_walkers[index];
    if (self.speed <= 0) {
        return {};
    }
    m_neighbours.clear();
    if (self.avoids) {
        m_grid.Query(BoxAround(self.position, self.radius + Lookout), [&](uint32_t other) { Notice(index, other); });
    }

    Vector2 aim = self.wanted;
    for (const Neighbour& neighbour : m_neighbours) {
        if (const float excess = Dot(aim, neighbour.towards) - neighbour.allowedSpeed; excess > 0) {
            const Vector2 side = neighbour.towards.Perpendicular();
            aim += ((Dot(self.wanted + self.velocity, side) < 0 ? -side : side) - neighbour.towards) * excess;
        }
    }
    // A sidestep may lead into another neighbour. Braking for those too is what lets a packed crowd come to rest.
    Vector2 parting;
    for (const Neighbour& neighbour : m_neighbours) {
        aim -= neighbour.towards * std::max(Dot(aim, neighbour.towards) - neighbour.allowedSpeed, 0.0f);
        parting -= neighbour.towards * neighbour.partingSpeed;
    }

    const Vector2 velocity = Lerp(self.velocity, Limited(aim + parting, self.speed), seconds / Inertia);
    return Limited(velocity, self.speed);
}

void Crowd::Notice(uint32_t index, uint32_t otherIndex)
{
    const Walker& self = m_walkers[index];
    const Walker& other = m_walkers[otherIndex];
    if (otherIndex == index || other.priority > self.priority) {
        return;
    }
    const Vector2 apart = other.position - self.position;
    const float distance = apart.Length();
    const float gap = distance - self.radius - other.radius;
    if (gap > Lookout) {
        return;
    }

    const Vector2 towards = distance > 1e-4f ? apart / distance : TieBreak(index, otherIndex);
    // The smaller gives way more.
    const float share = other.speed > 0 ? other.radius / (self.radius + other.radius) : 1;
    m_neighbours.push_back({towards, std::max(gap, 0.0f) / BrakingTime + std::max(Dot(other.velocity, towards), 0.0f),
                            std::max(-gap, 0.0f) * share / PartingTime});
}

} // namespace Engine
