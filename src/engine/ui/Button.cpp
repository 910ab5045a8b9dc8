/*
 * Turns a tap into an event, to which a template can tie one named operation, looked up from the
 * button upwards at the moment of the click.
 */
#include "engine/ui/Button.h"

#include "base/Error.h"
#include "engine/scene/Fields.h"

namespace Engine {

Button::Button() : m_onClick(Make<UiEvent<>>()) {}

void Button::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable())
        m_onClick->Invoke();
}

void Button::OnBuilt()
{
    Selectable::OnBuilt();
    if (!m_operation.empty())
        OnClick() += Handler(this, &Button::RunBoundOperation);
}

void Button::RunBoundOperation()
{
    for (SceneObject* object = &Owner(); object; object = object->Parent()) {
        IClickTarget* target = object->Get<IClickTarget>();
        if (target && target->RunClickOperation(m_operation))
            return;
    }
    // Reached only when no target returned true, so a misspelt name shows up at the click, not
    // while the template is built.
    Fail("Nothing above the button '{}' has the operation '{}'", Owner().name, m_operation);
}

void Button::Bind(Fields& fields)
{
    Selectable::Bind(fields);
    fields.Optional("onClick", m_operation);
}

} // namespace Engine
