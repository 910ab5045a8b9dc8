#pragma once

#include "base/Vector2.h"
#include "engine/physics/SpatialGrid.h"

#include <span>
#include <vector>

namespace Engine {

// Keeps walkers of any number and size out of each other. A walker gives up the part of its velocity that would close
// a gap too fast and turns it sideways, so a crowd flows round those who have arrived instead of pressing into them.
class Crowd {
public:
    struct Walker {
        Vector2 position;
        Vector2 velocity; // of the last step
        Vector2 wanted;
        float radius = 0;
        float speed = 0; // the most it may go; 0 for one that must stand
        int priority = 0;
        bool avoids = true;
    };

    // `walkers` must stay unchanged while `Steer` is called.
    void Gather(std::span<const Walker> walkers);
    // The velocity for a walker's coming step.
    Vector2 Steer(uint32_t index, float seconds);

private:
    struct Neighbour {
        Vector2 towards;    // unit
        float allowedSpeed; // the most that the walker may make in that direction
        float partingSpeed; // at which it backs out of an overlap
    };

    void Notice(uint32_t index, uint32_t otherIndex);

    std::span<const Walker> m_walkers;
    SpatialGrid m_grid;
    std::vector<Neighbour> m_neighbours; // of the walker being steered
};

} // namespace Engine
