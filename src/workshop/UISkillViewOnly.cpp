/*
 * Lets the player step through the brains and read their organs without editing them. Redrawing a
 * map drops the selected icon and hands the panel to the brain, after which opening the screen
 * picks the centre icon if there is one. A tap and a cursor hit both go through
 * SetCurSkillNodeIcon, so the mark and the panel agree. The detail button and its hotkey share one
 * handler.
 */
#include "workshop/UISkillViewOnly.h"

#include "nodegraph/BrainNode.h"
#include "ui/Widgets.h"
#include "ui/info/SkillNodeInfoUnit.h"

namespace Velmora {

void UISkillViewOnly::Bind(Fields& fields)
{
    BrainMapScreen::Bind(fields);
    fields.Required("ShowDetailBtn", ShowDetailBtn);
    fields.Required("HideDetailBtn", HideDetailBtn);
    fields.Required("CloseBtn", CloseBtn);
    fields.Required("ShowDetailTips", ShowDetailTips);
    fields.Required("HideDetailTips", HideDetailTips);
}

void UISkillViewOnly::OnCreate()
{
    BrainMapScreen::OnCreate();
    const auto close = [this] { CloseUI(); };
    const auto detail = [this] { OnClickDetail(); };
    OpManagerExt::AddClickOp(*ShowDetailBtn, detail);
    OpManagerExt::AddClickOp(*HideDetailBtn, detail);
    OpManagerExt::AddClickOp(*CloseBtn, close);

    BindSticks();
    AddHotkeyButtonOp(HotkeyDefine::SkillWorkShopLT, [this] { StepBrain(-1); });
    AddHotkeyButtonOp(HotkeyDefine::SkillWorkShopRT, [this] { StepBrain(1); });
    AddHotkeyButtonOp(HotkeyDefine::Escape, close);
    AddHotkeyButtonOp(HotkeyDefine::Detail, detail);
    // Sets the tips to match the panel from the start, as otherwise they change only in
    // OnClickDetail.
    RefreshTip();
}

void UISkillViewOnly::ShowUI()
{
    StopGamepadMoveMap();
    // Reset before the brain is shown, so that the screen opens on the first one and not on the
    // one viewed last.
    SkillIndex = 0;
    ShowBrain(false);
    ShowSkillWorkshop();
    ChooseFirstMapOffset();
    SetUIByInputMode(InputMode());
}

// The selected icon goes back to its pool, so the brain takes over the panel.
void UISkillViewOnly::ShowSkillWorkshop()
{
    // Cleared before the base class redraws, so no reference to an icon of the old map outlives it
    // here.
    curSkillNodeIcon = nullptr;
    BrainMapScreen::ShowSkillWorkshop();
    ShowNodeInfoIfActive(BrainNode.Get());
}

void UISkillViewOnly::SetUIByInputMode(Velmora::InputMode mode)
{
    // A hidden screen ignores the change; ShowUI passes the current mode in when it opens.
    if (!Owner().IsActiveInHierarchy())
        return;
    CurInputMode = mode;
    if (SkillNodeIcon* center = FindCenterNode())
        SetCurSkillNodeIcon(*center);
}

void UISkillViewOnly::SetCurSkillNodeIcon(SkillNodeIcon& icon)
{
    // Stored first, so that a later OnClickDetail opens the panel on this same organ.
    curSkillNodeIcon = &icon;
    ShowNodeInfoIfActive(icon.SkillNode.Get());
    MarkIcon(&icon, NodeSelState::Selected);
}

void UISkillViewOnly::SetSkillNodeUnitEvent(SkillNodeIcon& icon)
{
    icon.Action_OnClickIconBtn = [this](SkillNodeIcon& tapped) { SetCurSkillNodeIcon(tapped); };
}

bool UISkillViewOnly::OnCursorHit(SceneObject& hit, bool select)
{
    auto* icon = hit.IsChildOf(Owner()) ? hit.GetInParents<SkillNodeIcon>() : nullptr;
    if (icon && select)
        SetCurSkillNodeIcon(*icon);
    return icon != nullptr;
}

void UISkillViewOnly::OnClickDetail()
{
    if (IsInfoShown())
        SkillNodeInfoUnit->Owner().SetActive(false);
    else
        ShowNodeInfoAndRefreshOps(curSkillNodeIcon ? curSkillNodeIcon->SkillNode.Get() : BrainNode.Get());
    RefreshTip();
}

void UISkillViewOnly::RefreshTip()
{
    // The two groups are always opposite: with the panel open, the tips to hide it are on and
    // those to show it are off.
    for (const Ref<SceneObject>& tip : ShowDetailTips)
        tip->SetActive(!IsInfoShown());
    for (const Ref<SceneObject>& tip : HideDetailTips)
        tip->SetActive(IsInfoShown());
}

} // namespace Velmora
