#pragma once

#include "ui/UIExt.h"
#include "ui/UIManager.h"

namespace Velmora {

// Makes `units` show exactly `count` widgets. Missing ones are loaded under `parent` and handed to `onLoad`; surplus
// ones are hidden and kept for later.
template <class T>
void ShowUnits(std::vector<Ref<T>>& units, int count, const std::string& id, SceneObject& parent,
               const std::type_identity_t<std::function<void(T&)>>& onLoad = {})
{
    UIExt::ShowFirst(units, std::max(count, 0), [&] {
        T* unit = UIManager::I().LoadUIContent<T>(id, &parent);
        CallIfSet(onLoad, Require(unit));
        return unit;
    });
}

} // namespace Velmora
