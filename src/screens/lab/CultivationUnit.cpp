/*
 * Fills one entry of the talent list from its table row and passes clicks on to the callback its
 * list has set. The entry doesn't decide what a click means or whether it is selected; both come
 * from outside.
 */
#include "screens/lab/CultivationUnit.h"

#include "data/CsvManager.h"
#include "data/rows/CharacterRows.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/OpManagerExt.h"

namespace Velmora {

void CultivationUnit::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("UnitBtn", UnitBtn);
    fields.Required("SelectedObj", SelectedObj);
    fields.Required("NameText", NameText);
}

void CultivationUnit::OnCreate()
{
    UIContent::OnCreate();
    OpManagerExt::AddClickOp(*UnitBtn, Handler(this, &CultivationUnit::OnClickUnitBtn));
}

void CultivationUnit::Show(int32_t character, int32_t tid)
{
    CID = character;
    TID = tid;
    // Keeps the address of a row this unit does not own, so the table has to outlive the entry.
    csv = &CsvManager::I().GetCsvTalents().At(tid);
    NameText->SetText(csv->name());
}

void CultivationUnit::SetSelected(bool selected)
{
    SelectedObj->SetActive(selected);
}

void CultivationUnit::OnClickUnitBtn()
{
    CallIfSet(Action_OnClickUnitBtn, *this, TID);
}

} // namespace Velmora
