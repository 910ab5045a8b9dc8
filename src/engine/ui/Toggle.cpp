/*
 * Keeps the on state and the mark object in step, whether the change comes from a tap or from
 * code.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"

namespace Engine {

void Toggle::SetIsOn(bool on)
{
    // Stored before listeners run, so one that sets the same value again ends here.
    if (std::exchange(m_isOn, on) == on)
        return;
    ShowMark();
    OnValueChanged(on);
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable())
        SetIsOn(!m_isOn);
}

void Toggle::OnCreate()
{
    ShowMark();
}

void Toggle::ShowMark()
{
    if (m_mark)
        m_mark->SetActive(m_isOn);
}

void Toggle::Bind(Fields& fields)
{
    Selectable::Bind(fields);
    fields.Optional("on", m_isOn);
    fields.Optional("Mark", m_mark);
}

} // namespace Engine
