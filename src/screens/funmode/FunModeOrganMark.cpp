/*
 * One clickable organ in a ban grid. It keeps its own ban flag and draws the selection and ban
 * signs, while the owner of the callback decides what a click does.
 */
#include "screens/funmode/FunModeOrganMark.h"

#include "engine/ui/Button.h"
#include "shell/OpManagerExt.h"
#include "ui/icons/OrganMark.h"
#include "ui/widgets/ImageSwitch.h"

namespace Velmora {

void FunModeOrganMark::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("OrganMark", OrganMark);
    fields.Required("SelObj", SelObj);
    fields.Required("BannedObj", BannedObj);
    fields.Required("OrganBtn", OrganBtn);
    fields.Required("SelectedSwitch", SelectedSwitch);
    fields.Required("BannedSwitch", BannedSwitch);
}

void FunModeOrganMark::OnCreate()
{
    UIContent::OnCreate();
    OpManagerExt::AddClickOp(*OrganBtn, Handler(this, &FunModeOrganMark::OnClickBtn));
}

void FunModeOrganMark::ShowData(int32_t oid, bool isTrigger)
{
    OID = oid;
    OrganMark->Show(oid);
    SelectedSwitch->SetSwitch(isTrigger);
    BannedSwitch->SetSwitch(isTrigger);
}

void FunModeOrganMark::SetSel(bool selected)
{
    SelObj->SetActive(selected);
}

void FunModeOrganMark::SetBanned(bool banned)
{
    // The flag and the sign change together, since the pool reads the flag back when it collects
    // the bans. Nothing is saved here.
    m_banned = banned;
    BannedObj->SetActive(banned);
}

void FunModeOrganMark::OnClickBtn()
{
    CallIfSet(Action_OnClickBtn, *this);
}

} // namespace Velmora
