/*
 * A button widget that opens its link and then tells its owner through Action_OnClick, which may
 * be unset. Its highlight is created on first need and reused.
 */
#include "screens/contact/SupportLinkBtn.h"

#include "engine/ui/Button.h"
#include "screens/common/OpenLink.h"
#include "shell/OpManagerExt.h"
#include "ui/widgets/Highlightable.h"

namespace Velmora {

void SupportLinkBtn::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("Btn", Btn);
    fields.Required("SelObj", SelObj);
    fields.Optional("Link", Link);
}

void SupportLinkBtn::OnCreate()
{
    UIContent::OnCreate();
    OpManagerExt::AddClickOp(*Btn, Handler(this, &SupportLinkBtn::OnClickBtn));
    MakeSureHighlight();
}

void SupportLinkBtn::OnClickBtn()
{
    OpenLink(Link);
    CallIfSet(Action_OnClick, *this);
}

void SupportLinkBtn::UpdateHighlight(bool highlight)
{
    MakeSureHighlight();
    Highlightable->UpdateHighlight(highlight);
}

// Called from both OnCreate and UpdateHighlight, so a highlight request works whichever runs
// first, and the sign object is set up once.
void SupportLinkBtn::MakeSureHighlight()
{
    if (!Highlightable)
        Highlightable = HighlightableExt::SetHighlightSignObj(*this, *SelObj);
}

} // namespace Velmora
