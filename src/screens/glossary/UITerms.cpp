/*
 * Builds one list entry per term when the screen is created, then keeps exactly one of them
 * selected. Clicks, keys and the stick all end in SetCurUnit, which updates the highlight, the
 * detail texts and the scroll position together, so these can't drift apart.
 */
#include "screens/glossary/UITerms.h"

#include "data/CsvManager.h"
#include "data/assets/AssetManager.h"
#include "data/rows/MetaRows.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "screens/common/EntryList.h"
#include "screens/glossary/TermUnit.h"
#include "ui/UIExt.h"
#include "ui/widgets/GeneralBottomBtns.h"
#include "ui/widgets/MoreHint.h"

namespace Velmora {

void UITerms::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("TermListScroll", TermListScroll);
    fields.Required("TermListTrans", TermListTrans);
    fields.Required("ListMoreHint", ListMoreHint);
    fields.Required("DetailScroll", DetailScroll);
    fields.Required("DetailMoreHint", DetailMoreHint);
    fields.Required("TermNameText", TermNameText);
    fields.Required("TermDetailText", TermDetailText);
    fields.Required("GeneralBottomBtns", GeneralBottomBtns);
}

void UITerms::OnCreate()
{
    UIMain::OnCreate();
    GeneralBottomBtns->Show({{BottomBtnType::Return, [this] { CloseUI(); }}});
    ListMoreHint->SetWithR(false);
    DetailMoreHint->SetWithR(true);
    for (const auto& [id, row] : CsvManager::I().GetCsvTerms()) {
        auto& unit = Require(AssetManager::LoadUIPrefabs<TermUnit>("TermUnit", true, TermListTrans));
        unit.Show(*row);
        // Set on each unit after Show, so a click can't report a unit without its term.
        unit.Action_OnClickUnitBtn = [this](TermUnit& clicked) { OnClickTermUnit(clicked); };
        TermUnits.push_back(unit);
    }
    // Runs after the loop because it needs the complete list.
    EntryList::Chain(TermUnits);

    AddHotkeyButtonOp(HotkeyDefine::Escape, [this] { CloseUI(); });
    AddHotkeyOp(HotkeyDefine::RightStick,
                [this](Vector2 stick) { UIExt::ManualScrollVertical(*DetailScroll, stick.y); });
    // One handler for keys and stick, so both move the selection by the same rule.
    const auto move = [this](InputDirection direction) { MoveSelection(direction); };
    EntryList::BindKeys(*this, move);
    AddHotkeyDirctionInput(HotkeyDefine::DirectionMove, move);
}

void UITerms::ShowUI()
{
    // With no terms there is no front element to take, and the texts stay as they were.
    if (!TermUnits.empty())
        SetCurUnit(*TermUnits.front());
}

void UITerms::SetCurUnit(TermUnit& unit)
{
    curUnit = unit;
    for (const Ref<TermUnit>& each : TermUnits)
        each->SetSelected(each == &unit);
    // Reads through the unit's term pointer, so Show must have been called on it.
    TermNameText->SetText(unit.Term->name());
    TermDetailText->SetText(unit.Term->desc());
    UIExt::MakeSureScrollShowContentVertical(*TermListScroll, unit.Owner(), EntryList::ScrollSpacing);
}

void UITerms::MoveSelection(InputDirection direction)
{
    // A null neighbour means there is nowhere to go, and the selection stays.
    if (TermUnit* next = EntryList::Neighbour(curUnit, direction))
        SetCurUnit(*next);
}

void UITerms::OnClickTermUnit(TermUnit& unit)
{
    if (curUnit != &unit)
        SetCurUnit(unit);
}

} // namespace Velmora
