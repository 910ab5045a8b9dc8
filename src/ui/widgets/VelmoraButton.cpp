/*
 * Passes each event to the base Button first and then to the matching callback, if one is set. The
 * callback also receives this button, so one function can serve several buttons.
 */
#include "ui/widgets/VelmoraButton.h"

namespace Velmora {

void VelmoraButton::OnPointerDown(const PointerEvent& event)
{
    // Without the base call the button would lose its own reaction to the event; the same holds
    // for the overrides below.
    Button::OnPointerDown(event);
    CallIfSet(Action_OnPointerDown, *this, event);
}

void VelmoraButton::OnPointerUp(const PointerEvent& event)
{
    Button::OnPointerUp(event);
    CallIfSet(Action_OnPointerUp, *this, event);
}

void VelmoraButton::OnPointerEnter(const PointerEvent& event)
{
    Button::OnPointerEnter(event);
    CallIfSet(Action_OnPointerEnter, *this, event);
}

void VelmoraButton::OnPointerExit(const PointerEvent& event)
{
    Button::OnPointerExit(event);
    CallIfSet(Action_OnPointerExit, *this, event);
}

void VelmoraButton::OnPointerClick(const PointerEvent& event)
{
    Button::OnPointerClick(event);
    CallIfSet(Action_OnPointerClick, *this, event);
}

void VelmoraButton::OnSelect()
{
    Button::OnSelect();
    CallIfSet(Action_OnSelect, *this);
}

void VelmoraButton::OnDeselect()
{
    Button::OnDeselect();
    CallIfSet(Action_OnDeselect, *this);
}

} // namespace Velmora
