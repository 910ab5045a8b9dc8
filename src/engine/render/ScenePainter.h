#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/LightGrid.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Renderer;

// Turns the scene into a draw list: sorts the enabled renderers, draws the lit layers, the light, then the rest. It
// needs no window.
class ScenePainter {
public:
    // The picture that the main camera sees, or a black one without a camera. Good until the next call.
    const DrawList& Paint();

private:
    struct Entry {
        // The layer above the order.
        int64_t rank;
        float height;
        int depth;
        uint64_t group;
        uint64_t serial;
        Renderer* renderer;
    };

    void Sort();

    std::vector<Entry> m_entries;
    LightGrid m_lights;
    DrawList m_list;
};

} // namespace Engine
