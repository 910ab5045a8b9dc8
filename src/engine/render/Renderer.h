#pragma once

#include "engine/render/Quad.h"
#include "engine/scene/Behaviour.h"

#include <span>
#include <string>
#include <string_view>

namespace Engine {

class DrawList;
class SortingGroup;

// Anything that is drawn while it is enabled: a sprite, a line, a tile layer, a whole canvas. Renderers are drawn by
// sorting layer, then by sorting order. Ties go by the height of their SortingGroup, then by `depth`, then by age, so
// the later node of a template covers the earlier.
//
// A subclass that overrides Bind, OnEnable or OnDisable calls this class's too.
class Renderer : public Behaviour {
public:
    Renderer();

    // Within the layer; higher is in front.
    int sortingOrder = 0;
    // Orders the parts of one figure when the game gives them all the same sorting order.
    int depth = 0;

    // The layer's place from the back.
    int SortingLayer() const { return m_sortingLayer; }
    void SetSortingLayer(int index);
    void SetSortingLayer(std::string_view layerName);

    // None once the group is destroyed.
    const SortingGroup* Group() const;
    void SetGroup(SortingGroup* group);

    // Must not change the scene.
    virtual void Draw(DrawList& list) = 0;

    // The enabled renderers, in no particular order; good until one is enabled or disabled.
    static std::span<Renderer* const> Enabled();

    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    ~Renderer() override;

    // The unit square of the owner's own space, in the world.
    Quad OwnSpace() const
    {
        const Affine& world = Owner().LocalToWorld();
        return {world.origin, world.xAxis, world.yAxis};
    }
    // Where a rectangle of the owner's own space lies in the world.
    Quad ToWorld(const Rect& local) const { return OwnSpace().Part(local); }

private:
    // Which asks for the group's memory before it asks the group anything, and tells by the counts below whether it
    // must read a renderer's layer and group anew.
    friend class ScenePainter;

    // For each slot of Enabled(), a count that rises whenever the slot is given another renderer, or its renderer
    // another sorting layer or group. A slot keeps its count while it stands empty, so a count seen once tells whether
    // any of these has changed since. The public fields are not counted.
    static std::span<const uint32_t> SlotChanges();

    void Withdraw();
    void CountChange() const;

    int m_sortingLayer;
    // The place in the list of enabled renderers, or -1.
    int m_slot = -1;
    // Held rather than watched: a group holds nothing of its renderers, so this makes no cycle, and whether it still
    // stands is then read from the group itself, which the painter reads anyway, not from a lifeline elsewhere.
    Ref<SortingGroup> m_group;
};

} // namespace Engine
