#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

class Canvas;

// A behaviour that occupies its object's rectangle. Widgets can be read and changed before their object has ever
// been shown.
class Widget : public Behaviour {
public:
    // The part a widget plays when its canvas draws. Drawing asks it of every widget below a canvas in every frame, so
    // the answer is fixed by the class and needs no cast.
    enum class Role : uint8_t { None, Graphic, Control, Mask };

    Widget() = default;

    Role DrawRole() const { return m_role; }
    RectTransform& RectTrans() const;
    // The nearest canvas on or above the object, or none.
    Canvas* FindCanvas() const;

    void OnBuilt() override;

protected:
    explicit Widget(Role role) : m_role(role) {}

private:
    mutable Ref<RectTransform> m_rect;
    Role m_role = Role::None;
};

// The object's behaviour of this type, unless it is switched off.
template <class T>
T* EnabledOn(SceneObject& object)
{
    T* behaviour = object.Get<T>();
    return behaviour && behaviour->IsEnabled() ? behaviour : nullptr;
}

} // namespace Engine
