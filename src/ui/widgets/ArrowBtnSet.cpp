/*
 * Wires two arrow buttons to an animation and a callback each, and lets the owner show either
 * arrow on its own.
 */
#include "ui/widgets/ArrowBtnSet.h"

#include "ui/Widgets.h"

namespace Velmora {

void ArrowBtnSet::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("Ani", Ani);
    fields.Required("LeftArrow", LeftArrow);
    fields.Required("RightArrow", RightArrow);
}

void ArrowBtnSet::OnCreate()
{
    UIContent::OnCreate();
    OpManagerExt::AddClickOp(*LeftArrow, [this] {
        // The animation is triggered before the callback runs, and also when no callback is set.
        Ani->SetTrigger("left");
        CallIfSet(Action_ClickLeftArrow);
    });
    OpManagerExt::AddClickOp(*RightArrow, [this] {
        Ani->SetTrigger("right");
        CallIfSet(Action_ClickRightArrow);
    });
}

void ArrowBtnSet::SetShow(bool left, bool right)
{
    LeftArrow->Owner().SetActive(left);
    RightArrow->Owner().SetActive(right);
}

} // namespace Velmora
