/*
 * Shows tutorials as a list with numbered pages beside it. Both ShowUI overloads prepare the list
 * and then go through SetCurTutorial, which marks the entry as seen, highlights it and opens its
 * first page through SetCurPage. Up and down change the entry, left and right the page, and
 * neither wraps round. AutoShowUI is the guarded way in, and does nothing for a tutorial already
 * marked as seen.
 */
#include "screens/tutorial/UITutorial.h"

#include "data/CsvManager.h"
#include "data/assets/AssetManager.h"
#include "data/rows/MetaRows.h"
#include "engine/animation/Animator.h"
#include "engine/app/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/common/MoveKeys.h"
#include "screens/common/OpenScreen.h"
#include "screens/tutorial/TutorialOptionUnit.h"
#include "ui/UIManager.h"
#include "ui/widgets/ArrowBtnSet.h"
#include "ui/widgets/GeneralBottomBtns.h"

namespace Velmora {

namespace {

void MarkSeen(int32_t id)
{
    Preferences::I().SetInt(UITutorial::GetTutorialName(id), 1);
}

} // namespace

void UITutorial::AutoShowUI(int32_t id)
{
    Guarded("a tutorial", [id] {
        if (Preferences::I().GetInt(GetTutorialName(id)) != 0)
            return;
        // Asked first, or a missing lesson would leave an empty popup at every call.
        if (!CsvManager::I().GetCsvTutorial(id))
            Fail("there is no tutorial {}", id);
        OpenScreen<UITutorial>("UITutorial").ShowUI(id);
    });
}

std::string UITutorial::GetTutorialName(int32_t id)
{
    return fmt::format("tutorial{}", id);
}

void UITutorial::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("ListTrans", ListTrans);
    fields.Required("ArrowBtnSet", ArrowBtnSet);
    fields.Required("TutorialContentText", TutorialContentText);
    fields.Required("Ani", Ani);
    fields.Required("Image", Image);
    fields.Required("PageText", PageText);
    fields.Required("GeneralBottomBtns", GeneralBottomBtns);
}

void UITutorial::OnCreate()
{
    UIMain::OnCreate();
    const auto move = [this](InputDirection direction) {
        switch (direction) {
        case InputDirection::Up: return OnClickUp();
        case InputDirection::Down: return OnClickDown();
        case InputDirection::Left: return OnClickLeft();
        case InputDirection::Right: return OnClickRight();
        }
    };
    MoveKeys::Bind(*this, move);
    AddHotkeyButtonOp(HotkeyDefine::Escape, [this] { OnClickEscape(); });
    ArrowBtnSet->Action_ClickLeftArrow = [this] { OnClickLeft(); };
    ArrowBtnSet->Action_ClickRightArrow = [this] { OnClickRight(); };
    GeneralBottomBtns->Show({{BottomBtnType::Return, [this] { OnClickEscape(); }}});
}

void UITutorial::TranslatableTextContentDisplay()
{
    // Until an entry is selected there is no page to redraw, and SetCurPage would have nothing to
    // read from.
    if (curTutorial)
        SetCurPage(curPage);
}

void UITutorial::ShowUI()
{
    PrepareList();
    if (!tutorialOptionUnits.empty())
        SetCurTutorial(*tutorialOptionUnits.front());
}

void UITutorial::ShowUI(int32_t id)
{
    PrepareList();
    for (const Ref<TutorialOptionUnit>& unit : tutorialOptionUnits)
        if (unit->TID == id)
            return SetCurTutorial(*unit);
    Fail("there is no tutorial {}", id);
}

// The entries are built once and kept. Later openings only rewrite their names.
void UITutorial::PrepareList()
{
    if (!inited)
        return InitUI();
    for (const Ref<TutorialOptionUnit>& unit : tutorialOptionUnits)
        unit->Refresh();
}

void UITutorial::InitUI()
{
    for (const auto& [id, row] : CsvManager::I().GetCsvTutorials()) {
        auto& unit = Require(UIManager::I().LoadUIContent<TutorialOptionUnit>("TutorialOptionUnit", ListTrans));
        unit.SetTutorial(*row);
        // The handler is given the clicked entry, so nothing specific to this pass of the loop has
        // to be captured.
        unit.Action_OnClickUnitBtn = [this](TutorialOptionUnit& clicked) { OnClickTutorialOptionUnit(clicked); };
        tutorialOptionUnits.push_back(unit);
    }
    inited = true;
}

// Sets the entry, its index and its page together. Up and down work from curIndex, so changing
// curTutorial elsewhere would leave them moving from the wrong place.
void UITutorial::SetCurTutorial(TutorialOptionUnit& unit)
{
    curTutorial = unit;
    MarkSeen(unit.TID);
    for (const Ref<TutorialOptionUnit>& each : tutorialOptionUnits)
        each->SetSelected(each == &unit);
    curIndex = IndexOf(tutorialOptionUnits, &unit);
    SetCurPage(0);
}

// Zero while nothing is selected, which makes a move to the right harmless then.
int32_t UITutorial::PageCount() const
{
    return curTutorial ? SizeOf(curTutorial->Csv->mobile_pages) : 0;
}

// Needs a selected entry and a page counted from 0. Both lookups come before curPage is changed,
// so a page out of range throws with the old number still in place. Page 0 of 3 reads "1/3" and
// shows only the right arrow; page 2 reads "3/3" and shows only the left.
void UITutorial::SetCurPage(int32_t page)
{
    const int32_t pageId = curTutorial->Csv->mobile_pages.at(static_cast<size_t>(page));
    const CsvTutorialContent& content = CsvManager::I().GetCsvTutorialContents().At(pageId);
    curPage = page;
    PageText->SetText(fmt::format("{}/{}", page + 1, PageCount()));
    TutorialContentText->SetText(content.content());

    const bool animated = content.type == CsvTutorialContent::Type::Ani;
    Image->Owner().SetActive(!animated);
    Ani->Owner().SetActive(animated);
    if (animated)
        PlayAnimation(content.res());
    else
        ShowPicture(content.res());
    ArrowBtnSet->SetShow(page > 0, page < PageCount() - 1);
}

void UITutorial::PlayAnimation(const std::string& trigger)
{
    // Clears the earlier trigger in case it is still pending, so that it cannot compete with the
    // new one.
    if (!lastTrigger.empty())
        Ani->ResetTrigger(lastTrigger);
    Ani->SetTrigger(trigger);
    lastTrigger = trigger;
}

void UITutorial::ShowPicture(const std::string& name)
{
    m_wantedPicture = name;
    // The picture may arrive after this screen is gone or another picture has been asked for. The
    // weak reference covers the first case and the name check the second: if A is requested, then
    // B, a late A is dropped.
    AssetManager::LoadTutorialAsync(name, &Owner(), [self = Weak<UITutorial>(this), name](Sprite* picture) {
        if (self && self->m_wantedPicture == name)
            self->Image->sprite = picture;
    });
}

void UITutorial::OnClickUp()
{
    // Also covers the initial index of -1, from which there is nothing above.
    if (curIndex > 0)
        SetCurTutorial(*tutorialOptionUnits[curIndex - 1]);
}

void UITutorial::OnClickDown()
{
    // From the initial -1 this selects the first entry, if there is one.
    if (curIndex + 1 < SizeOf(tutorialOptionUnits))
        SetCurTutorial(*tutorialOptionUnits[curIndex + 1]);
}

void UITutorial::OnClickLeft()
{
    if (curPage > 0)
        SetCurPage(curPage - 1);
}

void UITutorial::OnClickRight()
{
    if (curPage + 1 < PageCount())
        SetCurPage(curPage + 1);
}

void UITutorial::OnClickTutorialOptionUnit(TutorialOptionUnit& unit)
{
    // Clicking the current entry again must not throw the reader back to its first page.
    if (curTutorial != &unit)
        SetCurTutorial(unit);
}

} // namespace Velmora
