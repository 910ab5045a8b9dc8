#include "engine/navigation/Crowd.h"

namespace Engine {

namespace {

// How far beyond touching a walker looks, in world units.
constexpr float Lookout = 0.6f;
// A gap is closed no faster than in this many seconds.
constexpr float BrakingTime = 0.15f;
// An overlap is undone in about this many seconds.
constexpr float PartingTime = 0.08f;
// The share of the speed given up that goes into a sidestep.
constexpr float Sidestep = 0.7f;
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

    Vector2 aim = self.wanted;
    Vector2 parting;
    const auto avoid = [&](uint32_t otherIndex) {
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
        // Two on the very same spot part along a line that both work out alike.
        const Vector2 towards = distance > 1e-4f ? apart / distance
                                                 : Vector2::FromAngle(static_cast<float>(index + otherIndex) * 137.5f) *
                                                       (index < otherIndex ? 1.0f : -1.0f);
        if (gap < 0) {
            // The smaller gives way more.
            const float share = other.speed > 0 ? other.radius / (self.radius + other.radius) : 1;
            parting += towards * (gap * share / PartingTime);
        }

        const float allowed = std::max(gap, 0.0f) / BrakingTime + std::max(Dot(other.velocity, towards), 0.0f);
        const float excess = Dot(aim, towards) - allowed;
        if (excess > 0) {
            const Vector2 side = towards.Perpendicular();
            const float lean = Dot(self.wanted + self.velocity, side);
            aim += (side * (lean < 0 ? -Sidestep : Sidestep) - towards) * excess;
        }
    };
    if (self.avoids) {
        m_grid.Query(BoxAround(self.position, self.radius + Lookout), avoid);
    }

    const Vector2 velocity = Lerp(self.velocity, Limited(aim + parting, self.speed), seconds / Inertia);
    return Limited(velocity, self.speed);
}

} // namespace Engine
