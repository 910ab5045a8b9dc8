#include "engine/render/SortingGroup.h"

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void SortingGroup::OnCreate()
{
    // Children are created first, so a group further down has already claimed its own.
    for (const auto& renderer : Owner().GetAllInChildren<Renderer>(true)) {
        if (!renderer->Group())
            renderer->SetGroup(this);
    }
}

} // namespace Engine
