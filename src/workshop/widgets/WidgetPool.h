#pragma once

#include "framework/pools/PrefabPool.h"
#include "ui/UIManager.h"

namespace Velmora {

// A pool that makes its widgets from the interface template named by T::TemplateName.
template <class T>
class WidgetPool final : public PrefabPool<T, SceneObject> {
public:
    using PrefabPool<T, SceneObject>::PrefabPool;

    // Takes a widget and lists it.
    T& TakeInto(std::vector<Ref<T>>& list) { return *list.emplace_back(Require(this->Get())); }

    void ReleaseAll(std::vector<Ref<T>>& list)
    {
        for (const Ref<T>& widget : std::exchange(list, {}))
            this->Release(*widget);
    }

protected:
    PoolItem<T> CreateNewOne() override
    {
        return UIManager::I().LoadUIContent<T>(T::TemplateName, this->ParentTrans());
    }
};

} // namespace Velmora
