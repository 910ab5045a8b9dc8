/*
 * Shows the brain of a map: the drawing gives it the brain and a position, and a click on its
 * button hands the widget to the screen's callback.
 */
#include "workshop/widgets/BrainNodeUnit.h"

#include "nodegraph/BrainNode.h"
#include "ui/Widgets.h"

namespace Velmora {

void BrainNodeUnit::Bind(Fields& fields)
{
    fields.Required("StartPosTrans", StartPosTrans);
    fields.Required("HighlightObj", HighlightObj);
    fields.Required("BrainBtn", BrainBtn);
}

void BrainNodeUnit::OnCreate()
{
    // Added once; the callback is looked up at each click, so a screen may set or replace it
    // later.
    OpManagerExt::AddClickOp(*BrainBtn, Handler(this, &BrainNodeUnit::OnClickBrainBtn), false);
}

void BrainNodeUnit::ShowData(Velmora::BrainNode& brain)
{
    BrainNode = &brain;
}

void BrainNodeUnit::SetPosition(Vector2 anchoredPosition)
{
    RectTransform::Of(Owner()).SetAnchoredPosition(anchoredPosition);
}

void BrainNodeUnit::SetSelState(NodeSelState state)
{
    State = state;
    HighlightObj->SetActive(state == NodeSelState::Selected);
}

void BrainNodeUnit::OnClickBrainBtn()
{
    CallIfSet(Action_OnClickBrainBtn, *this);
}

} // namespace Velmora
