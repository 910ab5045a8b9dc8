/*
 * Binds the rim's colour and width as optional fields.
 */
#include "engine/ui/Outline.h"

#include "engine/scene/Fields.h"

namespace Engine {

void Outline::Bind(Fields& fields)
{
    fields.Optional("color", color);
    fields.Optional("width", width);
}

} // namespace Engine
