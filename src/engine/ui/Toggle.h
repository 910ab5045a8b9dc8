#pragma once

#include "base/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// A control that a tap switches on and off. It shows its mark while on.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return m_isOn; }
    // Raises OnValueChanged when the value changes.
    void SetIsOn(bool on);

    void OnPointerClick(const PointerEvent& event) override;
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void ShowMark();

    bool m_isOn = false;
    Ref<SceneObject> m_mark;
};

} // namespace Engine
