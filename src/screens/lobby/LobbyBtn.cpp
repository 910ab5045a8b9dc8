/*
 * Forwards clicks and pointer entry to two separate callbacks and lights the button on request.
 */
#include "screens/lobby/LobbyBtn.h"

#include "engine/ui/Button.h"
#include "shell/OpManagerExt.h"
#include "ui/widgets/Highlightable.h"

namespace Velmora {

void LobbyBtn::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("Button", Button);
    fields.Required("HighlightObj", HighlightObj);
}

void LobbyBtn::OnCreate()
{
    UIContent::OnCreate();
    OpManagerExt::AddClickOp(*Button, Handler(this, &LobbyBtn::OnClick));
}

void LobbyBtn::UpdateHighlight(bool on)
{
    // Made on the first call and kept, so later calls reuse it. Bind has to come first, because
    // HighlightObj is dereferenced here.
    if (!Highlightable)
        Highlightable = &HighlightableExt::SetHighlightSignObj(*this, *HighlightObj);
    Highlightable->UpdateHighlight(on);
}

void LobbyBtn::OnClick()
{
    CallIfSet(Action_OnClickBtn);
}

void LobbyBtn::OnPointerEnter(const PointerEvent&)
{
    CallIfSet(Action_OnEnterLobbyBtn);
}

} // namespace Velmora
