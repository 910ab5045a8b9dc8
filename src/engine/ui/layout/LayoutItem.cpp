/*
 * Reads a child's two layout settings, both optional, from its fields.
 */
#include "engine/ui/layout/LayoutItem.h"

#include "engine/scene/Fields.h"

namespace Engine {

void LayoutItem::Bind(Fields& fields)
{
    fields.Optional("ignore", ignore);
    fields.Optional("grow", grow);
}

} // namespace Engine
