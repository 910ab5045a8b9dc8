/*
 * Runs a contact screen with a join button and a group of support links that is shown for one
 * language only. OnCreate collects the buttons into Btns, and ShowUI resets the selection to the
 * join button each time. Keys move btnIndex through SetCurBtn, which also updates the highlights,
 * and confirming acts on the button at that index.
 */
#include "screens/contact/UIContactUs.h"

#include "app/Settings.h"
#include "data/text/GameLanguage.h"
#include "data/text/Localize.h"
#include "engine/ui/Button.h"
#include "screens/common/OpenLink.h"
#include "screens/contact/SupportLinkBtn.h"
#include "shell/OpManagerExt.h"
#include "ui/widgets/GeneralBottomBtns.h"
#include "ui/widgets/Highlightable.h"

namespace Velmora {

void UIContactUs::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("JoinBtn", JoinBtn);
    fields.Required("JoinBtnSelObj", JoinBtnSelObj);
    fields.Required("GeneralBottomBtns", GeneralBottomBtns);
    fields.Required("GratitudeObj", GratitudeObj);
}

void UIContactUs::OnCreate()
{
    UIMain::OnCreate();
    OpManagerExt::AddClickOp(*JoinBtn, Handler(this, &UIContactUs::OnClickJoinBtn));
    GeneralBottomBtns->Show({{BottomBtnType::Confirm, [this] { OnClickJoinBtn(); }},
                             {BottomBtnType::Return, [this] { OnClickCloseBtn(); }}});
    AddHotkeyButtonOp(HotkeyDefine::Escape, [this] { OnClickCloseBtn(); });
    AddHotkeyButtonOp(HotkeyDefine::Confirm, [this] { OnClickConfirm(); });
    AddHotkeyButtonOp(HotkeyDefine::MoveUp, [this] { MoveSelection(-1); });
    AddHotkeyButtonOp(HotkeyDefine::MoveDown, [this] { MoveSelection(1); });
    JoinBtnHighlightable = HighlightableExt::SetHighlightSignObj(*JoinBtn, *JoinBtnSelObj);

    SupportLinkBtns = GratitudeObj->GetAllInChildren<SupportLinkBtn>(true);
    const std::vector<std::string>& addresses = Settings::I().supportLinks;
    // The join button takes index 0, so support link i sits at i + 1 in Btns. OnClickConfirm
    // depends on this offset.
    Btns = {JoinBtn};
    for (size_t i = 0; i < SupportLinkBtns.size(); ++i) {
        SupportLinkBtn& link = *SupportLinkBtns[i];
        // With more buttons than addresses, the remaining buttons keep the link from their own
        // fields; surplus addresses are not used.
        if (i < addresses.size())
            link.Link = addresses[i];
        // The button opens its link before it calls this, so the handler only has to move the
        // selection.
        link.Action_OnClick = [this](SupportLinkBtn& clicked) { OnClickSupportLinkBtn(clicked); };
        Btns.push_back(link.GetBtn());
    }
}

void UIContactUs::ShowUI()
{
    SetCurBtn(*JoinBtn);
    GratitudeObj->SetActive(CurrentLanguage() == GameLanguage::Germany);
}

void UIContactUs::SetCurBtn(Button& button)
{
    JoinBtnHighlightable->UpdateHighlight(JoinBtn == &button);
    for (const Ref<SupportLinkBtn>& link : SupportLinkBtns)
        link->UpdateHighlight(&link->GetBtn() == &button);
    btnIndex = IndexOf(Btns, &button);
}

void UIContactUs::MoveSelection(int32_t step)
{
    // Stops at both ends: with four buttons, a step down from 3 gives 4 and is refused. While the
    // group is hidden, the selection stays on the join button.
    const int32_t index = btnIndex + step;
    if (GratitudeObj->IsActiveInHierarchy() && index >= 0 && index < SizeOf(Btns))
        SetCurBtn(*Btns[index]);
}

void UIContactUs::OnClickConfirm()
{
    // Index 2 in Btns is SupportLinkBtns[1], hence the minus one; index 0 is the join button.
    if (btnIndex > 0)
        SupportLinkBtns[btnIndex - 1]->OnClickBtn();
    else
        OnClickJoinBtn();
}

void UIContactUs::OnClickJoinBtn()
{
    const Settings& settings = Settings::I();
    const bool simplifiedChinese = CurrentLanguage() == GameLanguage::Chinese_Simplified;
    OpenLink(simplifiedChinese ? settings.chatGroupLink : settings.chatServerLink);
}

void UIContactUs::OnClickSupportLinkBtn(SupportLinkBtn& link)
{
    SetCurBtn(link.GetBtn());
}

} // namespace Velmora
