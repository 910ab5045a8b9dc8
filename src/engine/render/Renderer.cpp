/*
 * Keeps the process-wide list of enabled renderers and, beside it, a change count for each slot. A
 * renderer remembers its own slot, so that Withdraw takes it out without a search, by moving the
 * last one into its place. Changes of layer or group raise the slot's count, from which
 * ScenePainter tells what to read anew.
 */
#include "engine/render/Renderer.h"

#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace Engine {
namespace {

std::vector<Renderer*>& EnabledRenderers()
{
    static auto& renderers = *new std::vector<Renderer*>;
    return renderers;
}

std::vector<uint32_t>& ChangesBySlot()
{
    static auto& changes = *new std::vector<uint32_t>;
    return changes;
}

} // namespace

Renderer::Renderer() : m_sortingLayer(SortingLayers::I().Default()) {}

Renderer::~Renderer()
{
    Withdraw();
}

void Renderer::SetSortingLayer(int index)
{
    m_sortingLayer = index;
    CountChange();
}

void Renderer::SetSortingLayer(std::string_view layerName)
{
    SetSortingLayer(SortingLayers::I().IndexOf(layerName));
}

const SortingGroup* Renderer::Group() const
{
    return m_group.IsDestroyed() ? nullptr : m_group.Get();
}

void Renderer::SetGroup(SortingGroup* group)
{
    m_group = group;
    CountChange();
}

std::span<Renderer* const> Renderer::Enabled()
{
    return EnabledRenderers();
}

std::span<const uint32_t> Renderer::SlotChanges()
{
    return ChangesBySlot();
}

void Renderer::CountChange() const
{
    // A disabled renderer has no slot to count for; OnEnable counts once it gets one.
    if (m_slot >= 0)
        ++ChangesBySlot()[m_slot];
}

void Renderer::Bind(Fields& fields)
{
    if (const Value* layerName = fields.Raw("sortingLayer")) {
        try {
            SetSortingLayer(layerName->AsText());
        } catch (const Error& error) {
            layerName->Fail(error.what());
        }
    }
    fields.Keep(m_sortingLayer);
    fields.Optional("sortingOrder", sortingOrder);
    fields.Optional("depth", depth);
    // The layer may have come from the fields without a call.
    CountChange();
}

void Renderer::OnEnable()
{
    // A second entry would leave the first behind when the renderer withdraws.
    if (m_slot >= 0)
        return;
    m_slot = static_cast<int>(EnabledRenderers().size());
    EnabledRenderers().push_back(this);
    // The counts never shrink, so one is added only when the list grows longer than it has ever
    // been.
    if (ChangesBySlot().size() < EnabledRenderers().size())
        ChangesBySlot().push_back(0);
    CountChange();
}

void Renderer::OnDisable()
{
    Withdraw();
}

void Renderer::Withdraw()
{
    if (m_slot < 0)
        return;
    std::vector<Renderer*>& renderers = EnabledRenderers();
    // With four enabled, withdrawing slot 1 moves the renderer of slot 3 there. The moved one must
    // learn its new slot before it counts the change.
    renderers[m_slot] = renderers.back();
    renderers[m_slot]->m_slot = m_slot;
    renderers[m_slot]->CountChange();
    renderers.pop_back();
    // Comes last, because the last renderer is moved onto itself and has its slot set again above.
    m_slot = -1;
}

} // namespace Engine
