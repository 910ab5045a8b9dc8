/*
 * Answers ray and point queries by testing the colliders one after another, and edits the table of
 * which layers meet. The masks and the colliders belong to the single ContactWorld, which also
 * does the work of a step, so nothing is stored here.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/ContactWorld.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine::Physics {

namespace {

bool IsIn(const Collider& collider, uint32_t mask)
{
    // The shift binds tighter than the `&`: for layer 3, a mask of 0b1000 shifts down to 1.
    return (mask >> collider.Owner().Layer() & 1) != 0;
}

} // namespace

uint32_t LayerMask(int layer)
{
    return ContactWorld::I().masks.at(layer);
}

void SetLayersMeet(int first, int second, bool meet)
{
    // Both directions are written, so the table stays symmetric. For a layer paired with itself
    // the same bit is written twice, which does no harm.
    for (const auto& [layer, other] : {std::pair(first, second), std::pair(second, first)}) {
        uint32_t& mask = ContactWorld::I().masks.at(layer);
        mask = meet ? mask | 1U << other : mask & ~(1U << other);
    }
}

std::vector<RaycastHit> Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t mask)
{
    // Far beyond any room; it keeps an endless ray finite.
    constexpr float LongestRay = 10000;
    const float length = std::min(distance, LongestRay);
    // The travel has the full length of the ray, so a time of 0.25 on a ray of length 8 is a
    // distance of 2.
    const Vector2 travel = direction.Normalized() * length;

    std::vector<RaycastHit> hits;
    ContactWorld::I().ForEachCollider([&](Collider& collider) {
        if (!IsIn(collider, mask)) {
            return;
        }
        if (const std::optional<float> time = TimeOfImpact({origin}, travel, collider.WorldShape())) {
            hits.push_back({&collider, origin + travel * *time, length * *time});
        }
    });
    // Stable, so that colliders at the same distance, such as several that hold the origin, stay
    // in the order in which they were visited.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::vector<Collider*> OverlapPoint(Vector2 point, uint32_t mask)
{
    std::vector<Collider*> found;
    ContactWorld::I().ForEachCollider([&](Collider& collider) {
        // A gap of exactly 0 counts, so a point on the edge is held too.
        if (IsIn(collider, mask) && Separate({point}, collider.WorldShape()).gap <= 0) {
            found.push_back(&collider);
        }
    });
    std::ranges::sort(found, std::greater(), &Collider::Serial);
    return found;
}

void Step()
{
    ContactWorld::I().Step();
}

} // namespace Engine::Physics
