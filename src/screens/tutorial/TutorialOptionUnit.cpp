/*
 * Fills a list entry from a tutorial row, switches between its selected and unselected looks, and
 * passes clicks on to whoever set the callback.
 */
#include "screens/tutorial/TutorialOptionUnit.h"

#include "data/rows/MetaRows.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/OpManagerExt.h"

namespace Velmora {

void TutorialOptionUnit::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("UnitBtn", UnitBtn);
    fields.Required("SelectedObj", SelectedObj);
    fields.Required("SelectedText", SelectedText);
    fields.Required("UnselectedObj", UnselectedObj);
    fields.Required("UnselectedText", UnselectedText);
}

void TutorialOptionUnit::OnCreate()
{
    UIContent::OnCreate();
    OpManagerExt::AddClickOp(*UnitBtn, Handler(this, &TutorialOptionUnit::OnClickUnitBtn));
}

void TutorialOptionUnit::SetTutorial(const CsvTutorial& row)
{
    // Only the address is kept, so the row must outlive this entry.
    Csv = &row;
    TID = row.id;
    Refresh();
}

void TutorialOptionUnit::Refresh()
{
    // A text refresh can come before SetTutorial has supplied a row.
    if (!Csv)
        return;
    // Both looks get the name, so SetSelected only has to switch objects.
    SelectedText->SetText(Csv->name());
    UnselectedText->SetText(Csv->name());
}

void TutorialOptionUnit::SetSelected(bool selected)
{
    SelectedObj->SetActive(selected);
    UnselectedObj->SetActive(!selected);
}

void TutorialOptionUnit::OnClickUnitBtn()
{
    CallIfSet(Action_OnClickUnitBtn, *this);
}

} // namespace Velmora
