/*
 * Runs the talent list: clicks, bottom buttons and hotkeys all lead to the same few handlers.
 * OnCreate loads the units, SetCurUnit is the one place that changes the selection, and an upgrade
 * acts on whatever is selected. The selection starts out empty, and until there is one an upgrade
 * request does nothing.
 */
#include "screens/lab/UICultivation.h"

#include "data/CsvManager.h"
#include "data/text/Localize.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "progress/saves/GameDataManager.h"
#include "screens/common/EntryList.h"
#include "screens/common/InfoDetail.h"
#include "screens/lab/CultivationUnit.h"
#include "shell/OpManagerExt.h"
#include "ui/UIExt.h"
#include "ui/UIManager.h"
#include "ui/widgets/GeneralBottomBtns.h"
#include "ui/widgets/MoreHint.h"

namespace Velmora {

void UICultivation::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("TalentListTrans", TalentListTrans);
    fields.Required("UnitListScroll", UnitListScroll);
    fields.Required("ResetBtn", ResetBtn);
    fields.Required("GeneralBottomBtns", GeneralBottomBtns);
    fields.Required("MoreDetailHint", MoreDetailHint);
    fields.Required("DetailScroll", DetailScroll);
}

void UICultivation::OnCreate()
{
    UIMain::OnCreate();
    MoreDetailHint->SetWithR(true);
    GeneralBottomBtns->Show({{BottomBtnType::Upgrade, [this] { OnClickUpgrade(); }},
                             {BottomBtnType::Return, [this] { CloseUI(); }},
                             {BottomBtnType::Detail, InfoDetail::Toggle}});
    OpManagerExt::AddClickOp(*ResetBtn, Handler(this, &UICultivation::OnClickReset));
    AddHotkeyButtonOp(HotkeyDefine::Confirm, [this] { OnClickUpgrade(); });
    AddHotkeyButtonOp(HotkeyDefine::Escape, [this] { CloseUI(); });
    AddHotkeyButtonOp(HotkeyDefine::ResetOrReroll, [this] { OnClickReset(); });
    AddHotkeyOp(HotkeyDefine::RightStick,
                [this](Vector2 stick) { UIExt::ManualScrollVertical(*DetailScroll, stick.y); });
    EntryList::BindKeys(*this, [this](InputDirection direction) { MoveSelection(direction); });

    // Tops the list up to one unit per talent row, so with 8 rows and no units yet it loads 8.
    while (cultivationUnits.size() < CsvManager::I().GetCsvTalents().Size()) {
        auto& unit = Require(UIManager::I().LoadUIContent<CultivationUnit>("CultivationUnit", TalentListTrans));
        // The id is dropped because the handler compares units, not ids.
        unit.Action_OnClickUnitBtn = [this](CultivationUnit& clicked, int32_t) { OnClickCultivationUnit(clicked); };
        cultivationUnits.push_back(unit);
    }
    // Waits until the loop is done, so that the chain is built from the complete list.
    EntryList::Chain(cultivationUnits);
}

void UICultivation::SetCurUnit(CultivationUnit& unit)
{
    curUnit = unit;
    for (const Ref<CultivationUnit>& each : cultivationUnits)
        each->SetSelected(each == &unit);
    // A move by key can land on an entry outside the visible part of the list, so the list scrolls
    // to it.
    UIExt::MakeSureScrollShowContentVertical(*UnitListScroll, unit.Owner(), EntryList::ScrollSpacing);
}

void UICultivation::MoveSelection(InputDirection direction)
{
    // With no neighbour in that direction the selection stays where it is.
    if (CultivationUnit* next = EntryList::Neighbour(curUnit, direction))
        SetCurUnit(*next);
}

void UICultivation::OnClickCultivationUnit(CultivationUnit& unit)
{
    // The first click on a unit selects it and a second one upgrades it.
    if (curUnit == &unit)
        OnClickUpgrade();
    else
        SetCurUnit(unit);
}

void UICultivation::OnClickUpgrade()
{
    std::string reason;
    // The empty check must come first, since the call reads TID through curUnit. A successful
    // upgrade has nothing to report and leaves by the same return.
    if (!curUnit || GameDataManager::I().LevelUpTalent(characterID, curUnit->TID, reason))
        return;
    // A refusal arrives as a code in `reason`. Two codes are replaced by localized text, any other
    // is shown as it stands, and an empty one brings up no tip.
    if (reason == "maxlevel")
        reason = Localize("满级提示");
    else if (reason == "lackofcell")
        reason = Localize("细胞不足提示");
    if (!reason.empty())
        UIExt::ShowGeneralTip(reason);
}

void UICultivation::OnClickReset()
{
    GameDataManager::I().ResetTalent(characterID);
}

} // namespace Velmora
