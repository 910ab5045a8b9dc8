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
    // What the sort compares, kept from frame to frame. The renderer is found by its slot, and its serial tells whether
    // the slot still holds the same one.
    struct Entry {
        // The sorting layer above the order. Below every layer for one that is not drawn.
        int32_t layer;
        int32_t order;
        float height;
        int depth;
        uint64_t group;
        uint64_t serial;
        // Its place among the enabled renderers.
        uint32_t slot;
        // The slot's count of changes when the entry was read.
        uint32_t changes;

        bool operator==(const Entry&) const = default;
    };

    Entry Read(const Renderer& renderer, uint32_t slot, uint32_t changes) const;
    void Sort();

    // Front to back, the ones out of view last. Kept for the next frame, in which most of them will stand as they do
    // now.
    std::vector<Entry> m_entries;
    // Members only to keep their memory.
    std::vector<Entry> m_changed;
    LightGrid m_lights;
    DrawList m_list;
};

} // namespace Engine
