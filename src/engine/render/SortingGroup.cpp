#include "engine/render/SortingGroup.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

bool SortingGroup::IsOutOf(const Rect& view) const
{
    const Vector2 apart = Owner().Position() - view.Center();
    return reach > 0 && (std::abs(apart.x) > view.width / 2 + reach || std::abs(apart.y) > view.height / 2 + reach);
}

void SortingGroup::Bind(Fields& fields)
{
    Behaviour::Bind(fields);
    fields.Optional("reach", reach);
}

void SortingGroup::OnCreate()
{
    // Children are created first, so a group further down has already claimed its own.
    for (const auto& renderer : Owner().GetAllInChildren<Renderer>(true)) {
        if (!renderer->Group())
            renderer->SetGroup(this);
    }
}

} // namespace Engine
