/*
 * Walks a copy of the child list, so that callbacks and destruction can change the real one during
 * the loop.
 */
#include "battlefield/MonoExt.h"

#include "base/Lists.h"

namespace Velmora::MonoExt {

void DestroyAllChildren(SceneObject& tr, bool immediately, const std::function<bool(SceneObject&)>& skipFilter)
{
    const std::vector<Ref<SceneObject>> children(tr.Children().rbegin(), tr.Children().rend());
    for (const Ref<SceneObject>& child : children) {
        // An earlier destruction or filter call may already have taken this child, so that is
        // checked before the filter sees it.
        if (child.IsDestroyed() || (skipFilter && skipFilter(*child)))
            continue;
        if (immediately)
            child->DestroyNow();
        else
            child->Destroy();
    }
}

void ForeachChild(SceneObject& tr, const std::function<void(SceneObject&)>& action)
{
    for (const Ref<SceneObject>& child : SnapshotOf(tr.Children()))
        action(*child);
}

void ForeachChild(Behaviour& component, const std::function<void(SceneObject&)>& action)
{
    ForeachChild(component.Owner(), action);
}

} // namespace Velmora::MonoExt
