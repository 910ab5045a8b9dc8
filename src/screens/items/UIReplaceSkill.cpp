/*
 * Shows a row of skill icons with one marked as current. The pointer and the left and right keys
 * move the mark through SetCurIcon, while a click or a confirm goes to SelReplaceSkill, the single
 * end point for a choice.
 */
#include "screens/items/UIReplaceSkill.h"

#include "screens/items/ItemScreens.h"
#include "skills/MapActorSkill.h"
#include "ui/icons/SkillIconForReplace.h"
#include "ui/widgets/GeneralBottomBtns.h"

namespace Velmora {

void UIReplaceSkill::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("OldSkillIconTrans", OldSkillIconTrans);
    fields.Required("GeneralBottomBtns", GeneralBottomBtns);
}

void UIReplaceSkill::OnCreate()
{
    UIMain::OnCreate();
    OldSkillIcons = OldSkillIconTrans->GetAllInChildren<SkillIconForReplace>(true);
    for (const Ref<SkillIconForReplace>& icon : OldSkillIcons) {
        // A click hands over the icon's skill directly and doesn't depend on which icon is marked.
        icon->Action_OnClickIconBtn = [this](MapActorSkill* skill) { SelReplaceSkill(skill); };
        icon->Action_OnPointerEnterIcon = [this](SkillIconForReplace& entered) { SetCurIcon(entered); };
    }
    GeneralBottomBtns->Show({{BottomBtnType::Confirm, [this] { OnClickConfirm(); }},
                             {BottomBtnType::Inventory, ItemScreens::OpenInventory},
                             {BottomBtnType::Return, [this] { OnReturnToSelect(); }}});
    AddHotkeyButtonOp(HotkeyDefine::Confirm, [this] { OnClickConfirm(); });
    AddHotkeyButtonOp(HotkeyDefine::Inventory, ItemScreens::OpenInventory);
    AddHotkeyButtonOp(HotkeyDefine::Escape, [this] { OnReturnToSelect(); });
    AddHotkeyButtonOp(HotkeyDefine::MoveLeft, [this] { MoveSelection(-1); });
    AddHotkeyButtonOp(HotkeyDefine::MoveRight, [this] { MoveSelection(1); });
}

void UIReplaceSkill::SetCurIcon(SkillIconForReplace& icon)
{
    curIcon = icon;
    // Kept in step with curIcon, since MoveSelection counts from this index.
    Index = IndexOf(OldSkillIcons, &icon);
    for (const Ref<SkillIconForReplace>& each : OldSkillIcons)
        each->SetSelect(each == &icon);
}

void UIReplaceSkill::MoveSelection(int32_t step)
{
    // The check prevents a division by zero in %. Adding count keeps the sum from going negative:
    // with four icons, a step of -1 from 0 gives (0 - 1 + 4) % 4 = 3.
    if (const int32_t count = SizeOf(OldSkillIcons); count > 0)
        SetCurIcon(*OldSkillIcons[(Index + step + count) % count]);
}

void UIReplaceSkill::OnClickConfirm()
{
    // No icon is marked until the pointer or a key has picked one; null is passed then.
    SelReplaceSkill(curIcon ? curIcon->Skill.Get() : nullptr);
}

void UIReplaceSkill::SelReplaceSkill(MapActorSkill*)
{
    ItemScreens::ReportNoSkills();
}

} // namespace Velmora
