#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

class Canvas;

// A behaviour that occupies its object's rectangle. Widgets can be read and changed before their object has ever
// been shown.
class Widget : public Behaviour {
public:
    RectTransform& RectTrans() const;
    // The nearest canvas on or above the object, or none.
    Canvas* FindCanvas() const;

    void OnBuilt() override;

private:
    mutable Ref<RectTransform> m_rect;
};

// The object's behaviour of this type, unless it is switched off.
template <class T>
T* EnabledOn(SceneObject& object)
{
    T* behaviour = object.Get<T>();
    return behaviour && behaviour->IsEnabled() ? behaviour : nullptr;
}

} // namespace Engine
