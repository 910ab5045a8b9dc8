#pragma once

#include "shell/Prelude.h"

// Walks over the children of a scene object. The callbacks may add, move or destroy children.
namespace Velmora::MonoExt {

// From the last child to the first, sparing those that `skipFilter` accepts.
void DestroyAllChildren(SceneObject& tr, bool immediately = false,
                        const std::function<bool(SceneObject&)>& skipFilter = {});

void ForeachChild(SceneObject& tr, const std::function<void(SceneObject&)>& action);
void ForeachChild(Behaviour& component, const std::function<void(SceneObject&)>& action);

} // namespace Velmora::MonoExt
