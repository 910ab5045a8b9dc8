/*
 * Ties the group's three settings to optional template fields, each named like the member it
 * fills.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Fields.h"

namespace Engine {

void CanvasGroup::Bind(Fields& fields)
{
    fields.Optional("alpha", alpha);
    fields.Optional("interactable", interactable);
    fields.Optional("blocksRaycasts", blocksRaycasts);
}

} // namespace Engine
