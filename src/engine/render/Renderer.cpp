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

} // namespace

Renderer::Renderer() : m_sortingLayer(SortingLayers::I().Default()) {}

Renderer::~Renderer()
{
    Withdraw();
}

void Renderer::SetSortingLayer(std::string_view layerName)
{
    m_sortingLayer = SortingLayers::I().IndexOf(layerName);
}

const SortingGroup* Renderer::Group() const
{
    return m_group.IsDestroyed() ? nullptr : m_group.Get();
}

void Renderer::SetGroup(SortingGroup* group)
{
    m_group = group;
}

std::span<Renderer* const> Renderer::Enabled()
{
    return EnabledRenderers();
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
}

void Renderer::OnEnable()
{
    if (m_slot >= 0)
        return;
    m_slot = static_cast<int>(EnabledRenderers().size());
    EnabledRenderers().push_back(this);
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
    renderers[m_slot] = renderers.back();
    renderers[m_slot]->m_slot = m_slot;
    renderers.pop_back();
    m_slot = -1;
}

} // namespace Engine
