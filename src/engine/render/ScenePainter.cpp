#include "engine/render/ScenePainter.h"

#include "base/Error.h"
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

    const auto draw = [this](std::span<const Entry> entries) {
        for (const Entry& entry : entries)
            Guarded("drawing", [&] { entry.renderer->Draw(m_list); });
    };
    const int firstUnlit = SortingLayers::I().FirstUnlit();
    const auto unlit = std::partition_point(m_entries.begin(), m_entries.end(), [firstUnlit](const Entry& entry) {
        return entry.renderer->SortingLayer() < firstUnlit;
    });
    draw({m_entries.begin(), unlit});
    m_lights.Draw(m_list);
    draw({unlit, m_entries.end()});
    return m_list;
}

void ScenePainter::Sort()
{
    m_entries.clear();
    for (Renderer* renderer : Renderer::Enabled()) {
        Entry entry{(int64_t{renderer->SortingLayer()} << 32) + renderer->sortingOrder,
                    0,
                    renderer->depth,
                    0,
                    static_cast<uint64_t>(renderer->Serial()),
                    renderer};
        if (const SortingGroup* group = renderer->Group()) {
            const float height = group->Owner().Position().y;
            // A NaN would break the ordering that the sort relies on.
            entry.height = std::isnan(height) ? 0 : height;
            entry.group = group->Serial();
        }
        m_entries.push_back(entry);
    }

    std::sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        // What belongs to no figure, such as an effect that borrows a figure's order, goes in front of the figures.
        if (a.group != b.group) {
            if (a.group == 0 || b.group == 0)
                return b.group == 0;
            return a.height != b.height ? a.height > b.height : a.group < b.group;
        }
        return a.depth != b.depth ? a.depth < b.depth : a.serial < b.serial;
    });
}

} // namespace Engine
