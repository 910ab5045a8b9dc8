#pragma once

#include <array>

namespace Engine {

// A size of agent. Each size has a surface of its own, kept clear of walls by the radius.
struct NavAgentType {
    int id = 0;
    float radius = 0; // world units; also how far agents keep from each other
};

// An id is the index. 0 is what an agent or a surface has until told otherwise; 1 to 3 are small, medium and big.
inline constexpr std::array<NavAgentType, 4> NavAgentTypes{{{0, 0.5f}, {1, 0.5f}, {2, 0.85f}, {3, 1.5f}}};

} // namespace Engine
