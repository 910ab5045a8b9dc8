/*
 * Lays out organ types as a grid and moves one selection through it. ShowData fills the marks,
 * which then hold the bans until GetBanned reads them back. Moves work on CurIndex, row by row,
 * and a move past the top or bottom row is passed to the owner with the column, so that two grids
 * can be joined.
 */
#include "screens/funmode/FunModeOrganPool.h"

#include "screens/common/UnitList.h"
#include "screens/funmode/FunModeOrganMark.h"

namespace Velmora {

void FunModeOrganPool::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("ContentTrans", ContentTrans);
    fields.Optional("HORIZONTAL_COUNT", HORIZONTAL_COUNT);
}

void FunModeOrganPool::ShowData(const std::vector<int32_t>& organs, const std::vector<int32_t>& banned, bool isTrigger)
{
    // Must come first, as Count() reads m_organs and sets how many marks are shown and filled.
    m_organs = organs;
    ShowUnits(funModeOrganMarks, Count(), "FunModeOrganMark", *ContentTrans, [this](FunModeOrganMark& mark) {
        mark.Action_OnClickBtn = [this](FunModeOrganMark& clicked) { OnClickMark(clicked); };
    });
    for (int32_t i = 0; i < Count(); ++i) {
        funModeOrganMarks[i]->ShowData(organs[i], isTrigger);
        funModeOrganMarks[i]->SetBanned(ListContains(banned, organs[i]));
    }
}

std::vector<int32_t> FunModeOrganPool::GetBanned() const
{
    std::vector<int32_t> banned;
    // Stops at Count(), because marks beyond it are hidden and may still hold a ban from a longer
    // list.
    for (int32_t i = 0; i < Count(); ++i)
        if (funModeOrganMarks[i]->Banned())
            banned.push_back(funModeOrganMarks[i]->OID);
    return banned;
}

void FunModeOrganPool::SetCurMark(FunModeOrganMark* mark)
{
    curMark = mark;
    CurIndex = IndexOf(funModeOrganMarks, mark);
    for (const Ref<FunModeOrganMark>& each : funModeOrganMarks)
        each->SetSel(each == mark);
}

void FunModeOrganPool::SetSel(int32_t index)
{
    SetCurMark(index >= 0 && index < Count() ? funModeOrganMarks[index].Get() : nullptr);
}

void FunModeOrganPool::SetSelTop(int32_t column)
{
    if (column < HORIZONTAL_COUNT)
        SetSel(std::min(std::max(column, 0), Count() - 1));
}

void FunModeOrganPool::SetSelBottom(int32_t column)
{
    const int32_t last = Count() - 1;
    // With 10 organs in rows of 4, last is 9 and its row starts at 9 - 1 = 8. Column 3 would be 11
    // and is cut to 9. An empty grid gives -1, which selects nothing.
    SetSel(std::min(last - last % HORIZONTAL_COUNT + std::max(column, 0), last));
}

void FunModeOrganPool::OnMoveUp()
{
    if (CurIndex >= HORIZONTAL_COUNT)
        SetSel(CurIndex - HORIZONTAL_COUNT);
    else
        CallIfSet(Action_OnTop, CurIndex % HORIZONTAL_COUNT);
}

void FunModeOrganPool::OnMoveDown()
{
    const int32_t last = Count() - 1;
    // A shorter last row catches the move at its end: from 7 with 10 organs in rows of 4, 11
    // becomes 9. From 8 or 9 the selection leaves the grid instead.
    if (CurIndex / HORIZONTAL_COUNT != last / HORIZONTAL_COUNT)
        SetSel(std::min(CurIndex + HORIZONTAL_COUNT, last));
    else
        CallIfSet(Action_OnBottom, CurIndex % HORIZONTAL_COUNT);
}

void FunModeOrganPool::OnMoveLeft()
{
    if (CurIndex > 0)
        SetSel(CurIndex - 1);
}

void FunModeOrganPool::OnMoveRight()
{
    if (CurIndex + 1 < Count())
        SetSel(CurIndex + 1);
}

void FunModeOrganPool::OnSwitchBanned()
{
    if (curMark)
        curMark->SetBanned(!curMark->Banned());
}

void FunModeOrganPool::OnClickReset()
{
    for (const Ref<FunModeOrganMark>& mark : funModeOrganMarks)
        mark->SetBanned(false);
}

void FunModeOrganPool::OnClickMark(FunModeOrganMark& mark)
{
    CallIfSet(Action_OnClickMark, mark);
}

} // namespace Velmora
