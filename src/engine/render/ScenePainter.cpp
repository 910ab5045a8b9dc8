#include "engine/render/ScenePainter.h"

#include "base/Error.h"
#include "engine/Prefetch.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/text/GlyphCache.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Engine {
namespace {

// The layer of an entry that is not drawn, whose order is 0.
constexpr int32_t OutOfView = INT32_MIN;

// What the drawing of a sprite reads before it knows whether the sprite shows: the renderer's own fields and where the
// sprite is placed.
constexpr size_t RendererBytes = 128;
// A scene object's world placement and what finds it anew, at its front.
constexpr size_t PlacementBytes = 128;

PixelRect ViewportOf(const Camera& camera)
{
    const Rect area = camera.ScreenRect();
    return {static_cast<int>(area.x), Screen::Height() - static_cast<int>(area.y + area.height),
            static_cast<int>(area.width), static_cast<int>(area.height)};
}

} // namespace

const DrawList& ScenePainter::Paint()
{
    const Camera* camera = Camera::Main();
    if (!camera) {
        m_list.Begin({0, 0, Screen::Width(), Screen::Height()}, {0, 0, 1, 1}, {0, 0, 0, 1});
        return m_list;
    }

    GlyphCache::I().BeginFrame();
    m_list.Begin(ViewportOf(*camera), camera->View(), camera->background);
    Sort();

    // Drawing changes no renderer, so the slots that the sort found still hold.
    const std::span<Renderer* const> renderers = Renderer::Enabled();
    const auto draw = [&](std::span<const Entry> entries) {
        // The entries stand front to back.
        const auto rendererAt = [&](size_t i) { return renderers[entries[entries.size() - 1 - i].slot]; };
        for (size_t i = 0; i < entries.size(); ++i) {
            // The renderer, then its object, then the object's parent, from which a stale placement is found. Only
            // the lines that drawing reads are asked for: most renderers are out of view, and the drawing of one
            // stops at its place.
            if (i + PrefetchDistance < entries.size())
                PrefetchBytes(rendererAt(i + PrefetchDistance), RendererBytes);
            if (i + PrefetchDistance / 2 < entries.size())
                PrefetchBytes(&rendererAt(i + PrefetchDistance / 2)->Owner(), PlacementBytes);
            if (i + PrefetchDistance / 4 < entries.size())
                PrefetchBytes(rendererAt(i + PrefetchDistance / 4)->Owner().Parent(), PlacementBytes);
            Guarded("drawing", [&] { rendererAt(i)->Draw(m_list); });
        }
    };
    const int firstUnlit = SortingLayers::I().FirstUnlit();
    const auto shown = std::ranges::partition_point(
        m_entries, [](const Entry& entry) { return entry.layer != OutOfView || entry.order != 0; });
    // The entries hold the layers that the sort has just seen.
    const auto lit =
        std::partition_point(m_entries.begin(), shown, [&](const Entry& entry) { return entry.layer >= firstUnlit; });
    draw({lit, shown});
    m_lights.Draw(m_list);
    draw({m_entries.begin(), lit});
    return m_list;
}

ScenePainter::Entry ScenePainter::Read(const Renderer& renderer, uint32_t slot, uint32_t changes) const
{
    const SortingGroup* group = renderer.Group();
    // The group marks the entry as a figure's, which is read anew every frame.
    if (group && group->IsOutOf(m_list.View()))
        return {.layer = OutOfView, .group = group->Serial(), .serial = slot, .slot = slot, .changes = changes};
    Entry entry{renderer.SortingLayer(), renderer.sortingOrder, 0, renderer.depth, 0, renderer.Serial(), slot, changes};
    if (group) {
        const float height = group->Owner().Position().y;
        // A NaN would break the ordering that the sort relies on.
        entry.height = std::isnan(height) ? 0 : height;
        entry.group = group->Serial();
    }
    return entry;
}

// Only what has changed since the last frame is sorted. Bullets, numbers and whatever lies still keep their order.
// The renderers are read in the last frame's order, each beside its entry of then, from the front of the picture to
// the back: drawing then starts with the ones read last, which are still near.
void ScenePainter::Sort()
{
    const auto isInFront = [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer)
            return a.layer > b.layer;
        if (a.order != b.order)
            return a.order > b.order;
        // What belongs to no figure, such as an effect that borrows a figure's order, goes in front of the figures.
        if (a.group != b.group) {
            if (a.group == 0 || b.group == 0)
                return a.group == 0;
            return a.height != b.height ? a.height < b.height : a.group > b.group;
        }
        return a.depth != b.depth ? a.depth > b.depth : a.serial > b.serial;
    };

    // What is unchanged closes up at the front, in its order.
    const std::span<Renderer* const> renderers = Renderer::Enabled();
    const std::span<const uint32_t> changes = Renderer::SlotChanges();
    // Held apart from the vectors, which the loop writes to.
    const std::span<Entry> entries = m_entries;
    const auto rendererAt = [&](size_t place) -> const Renderer* {
        const size_t slot = place < entries.size() ? entries[place].slot : renderers.size();
        return slot < renderers.size() ? renderers[slot] : nullptr;
    };
    // Whose renderer was a figure's in the last frame, and will most likely be read anew.
    const auto figureAt = [&](size_t place) {
        return place < entries.size() && entries[place].group != 0 ? rendererAt(place) : nullptr;
    };
    m_changed.clear();
    size_t unchanged = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        // A figure's renderer leads to its group, and the group to the figure's place; each is asked for once the one
        // before it has arrived.
        Prefetch(rendererAt(i + 2 * PrefetchDistance));
        if (const Renderer* later = figureAt(i + PrefetchDistance))
            Prefetch(later->m_group.Get());
        if (const Renderer* later = figureAt(i + PrefetchDistance / 2)) {
            if (const SortingGroup* group = later->Group())
                PrefetchBytes(&group->Owner(), PlacementBytes);
        }
        const Entry& last = entries[i];
        if (last.slot >= renderers.size())
            continue;
        const Renderer& renderer = *renderers[last.slot];
        // Most renderers belong to no figure, and then their entry is their own fields alone. While the slot's count
        // stands, it holds the same renderer in the same layer and out of any group, so only the public fields are
        // compared where they stand, as Read would give the same entry again (this must follow Read). An entry out
        // of view has a group.
        if (last.changes == changes[last.slot] && last.group == 0 && last.order == renderer.sortingOrder &&
            last.depth == renderer.depth && last.serial == renderer.Serial()) {
            entries[unchanged++] = last;
            continue;
        }
        const Entry now = Read(renderer, last.slot, changes[last.slot]);
        if (now == last)
            entries[unchanged++] = now;
        else
            m_changed.push_back(now);
    }
    for (size_t slot = entries.size(); slot < renderers.size(); ++slot)
        m_changed.push_back(Read(*renderers[slot], static_cast<uint32_t>(slot), changes[slot]));

    // Merged from the back, so that nothing is overwritten before it is taken; no two entries are equal, as serials and
    // slots differ. The unchanged entries between two changed ones move back as one run, found by steps that double
    // from its end: few entries change, so the runs are long.
    std::ranges::sort(m_changed, isInFront);
    m_entries.resize(renderers.size());
    auto back = m_entries.end();
    auto kept = m_entries.begin() + static_cast<ptrdiff_t>(unchanged);
    for (auto changed = m_changed.rbegin(); changed != m_changed.rend(); ++changed) {
        ptrdiff_t step = 1;
        while (step <= kept - m_entries.begin() && isInFront(*changed, *(kept - step)))
            step *= 2;
        const auto first =
            std::upper_bound(kept - std::min(step, kept - m_entries.begin()), kept - step / 2, *changed, isInFront);
        back = std::move_backward(first, kept, back);
        kept = first;
        *--back = *changed;
    }
}

} // namespace Engine
