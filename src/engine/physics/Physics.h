#pragma once

#include "base/Vector2.h"

#include <cstdint>
#include <vector>

namespace Engine {

using namespace Base;

class Collider;

// Where a ray meets a collider, `distance` world units from its origin. The collider is good until the end of the
// frame.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector2 point;
    float distance = 0;
};

// The layer matrix and the queries over all enabled colliders. A mask has the bit 1 << n for layer n.
namespace Physics {

constexpr uint32_t AllLayers = ~0U;

// The layers whose colliders meet those of `layer`. None do until they are paired.
uint32_t LayerMask(int layer);
void SetLayersMeet(int first, int second, bool meet);

// Nearest first. A collider that holds the origin is hit at distance 0.
std::vector<RaycastHit> Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t mask = AllLayers);
// The colliders that hold a world point, the youngest first.
std::vector<Collider*> OverlapPoint(Vector2 point, uint32_t mask = AllLayers);

// The loop's call, once a fixed step: moves the bodies, then finds and delivers the contacts.
void Step();

} // namespace Physics

} // namespace Engine
