/*
 * One selectable row of a term list: Show ties it to a term, SetSelected paints its state, and a
 * click is handed to whoever set the callback.
 */
#include "screens/glossary/TermUnit.h"

#include "data/rows/MetaRows.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/OpManagerExt.h"

namespace Velmora {

void TermUnit::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("UnitBtn", UnitBtn);
    fields.Required("TermNameText", TermNameText);
    fields.Required("SelectedObj", SelectedObj);
    fields.Required("SelectedColor", SelectedColor);
    fields.Required("UnselectedColor", UnselectedColor);
}

void TermUnit::OnCreate()
{
    UIContent::OnCreate();
    OpManagerExt::AddClickOp(*UnitBtn, Handler(this, &TermUnit::OnClickUnitBtn));
}

void TermUnit::Show(const CsvTerm& row)
{
    // Only the address is kept, so the row must outlive this unit.
    Term = &row;
    TermNameText->SetText(row.name());
}

void TermUnit::SetSelected(bool selected)
{
    SelectedObj->SetActive(selected);
    TermNameText->color = selected ? SelectedColor : UnselectedColor;
}

void TermUnit::OnClickUnitBtn()
{
    // Passes the unit itself, so one callback can serve many units. Selection isn't changed here;
    // that is left to the receiver.
    CallIfSet(Action_OnClickUnitBtn, *this);
}

} // namespace Velmora
