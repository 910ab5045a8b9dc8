/*
 * Sends the door's own Mode to a callback when clicked, and shows or hides its frame on request.
 * The door never highlights itself, which leaves it to the owner to keep a single door lit.
 */
#include "screens/lab/LabSelectionBtn.h"

#include "engine/ui/Button.h"
#include "shell/OpManagerExt.h"

namespace Velmora {

void LabSelectionBtn::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("HighlightFrame", HighlightFrame);
    fields.Required("SelectionBtn", SelectionBtn);
}

void LabSelectionBtn::OnCreate()
{
    UIContent::OnCreate();
    OpManagerExt::AddClickOp(*SelectionBtn, Handler(this, &LabSelectionBtn::OnClickSelectionBtn));
}

void LabSelectionBtn::UpdateHighlight(bool highlight)
{
    HighlightFrame->SetActive(highlight);
}

void LabSelectionBtn::OnClickSelectionBtn()
{
    CallIfSet(Action_OnClickSelectionBtn, Mode);
}

} // namespace Velmora
