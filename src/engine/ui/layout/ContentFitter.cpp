/*
 * Works out a size from the object's layout group or text, clamps it, and applies it unless a
 * parent group decides that size.
 */
#include "engine/ui/layout/ContentFitter.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Engine {

float ContentFitter::FittedSize(Axis axis) const
{
    float size = Along(RectTrans().Size(), axis);
    if (LayoutGroup* group = EnabledOn<LayoutGroup>(Owner()))
        size = group->PreferredSize(axis);
    else if (const Text* text = Owner().Get<Text>())
        size = Along(text->PreferredSize(), axis);

    size = std::max(size, Along(minSize, axis));
    // The maximum is applied last and wins over a larger minimum: 50 and 40 give 40.
    return Along(maxSize, axis) > 0 ? std::min(size, Along(maxSize, axis)) : size;
}

void ContentFitter::Arrange(Axis axis)
{
    if (!Fits(axis))
        return;
    // Outer groups arrange first, so a size set here would undo the parent's.
    const LayoutGroup* group = LayoutGroup::Placing(RectTrans());
    if (!group || !group->ControlsSize(RectTrans(), axis))
        RectTrans().SetSize(axis, FittedSize(axis));
}

void ContentFitter::Bind(Fields& fields)
{
    fields.Optional("width", fitWidth);
    fields.Optional("height", fitHeight);
    fields.Optional("min", minSize);
    fields.Optional("max", maxSize);
}

} // namespace Engine
