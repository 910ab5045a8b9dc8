/*
 * Binds the colour and the pointer flag that graphics share; Image and RawImage call this before
 * binding their own fields.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Fields.h"

namespace Engine {

void Graphic::Bind(Fields& fields)
{
    fields.Optional("color", color);
    fields.Optional("raycast", raycastTarget);
}

} // namespace Engine
