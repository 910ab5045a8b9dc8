/*
 * Fires the selected or unselected trigger on a tile; one that was unselected and stays so fires
 * nothing.
 */
#include "screens/newrun/SelVerticalUnit.h"

#include "engine/animation/Animator.h"

namespace Velmora {

void SelVerticalUnit::Bind(Fields& fields)
{
    CarouselUnit::Bind(fields);
    fields.Required("Ani", Ani);
}

void SelVerticalUnit::SetSelected(bool selected)
{
    if (selected || curSelected)
        Ani->SetTrigger(selected ? "selected" : "unselected");
    curSelected = selected;
}

} // namespace Velmora
