/*
 * Runs the gallery's two pages, organs and achievements, each a grid of icons with an info panel
 * beside it. The first ShowUI builds all icons, and later ones keep them, the page and the
 * selections, and only refresh what progress may have changed. Clicks and moves end in
 * SetCurOrganIcon or SetCurAchievementIcon, which update the index, panel, highlight and scroll
 * position together. One rarity is shared by all organ icons and the organ panel. SetCurType must
 * set curType before it reselects an icon, since the organ panel depends on it.
 */
#include "screens/gallery/UIGallery.h"

#include "data/CsvManager.h"
#include "data/rows/NodeRows.h"
#include "data/rows/WeightRows.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "progress/saves/GameData.h"
#include "screens/common/MoveKeys.h"
#include "screens/gallery/AchievementIcon.h"
#include "screens/gallery/AchievementInfoUnit.h"
#include "shell/OpManagerExt.h"
#include "ui/UIExt.h"
#include "ui/UIManager.h"
#include "ui/icons/OrganIcon.h"
#include "ui/info/SkillNodeInfoUnit.h"
#include "ui/widgets/GeneralBottomBtns.h"

namespace Velmora {

namespace {

// The move arithmetic relies on this being the number of icons in a row of both lists.
constexpr int32_t Columns = 5;
constexpr float RepeatInterval = 0.1f; // seconds between the moves of a held key or stick

// The icon that a move of `delta` places leads to, if any.
template <class Icon>
Icon* IconAfterMove(const std::vector<Ref<Icon>>& icons, int32_t from, int32_t delta)
{
    // With 12 icons, 7 + 5 = 12 is past the end, but 7 is in row 1 and the last icon in row 2, so
    // the move lands on icon 11. From 10, already in the last row, it leads nowhere. A delta of 0
    // from 0 gives the first icon, or null for an empty list.
    const int32_t to = from + delta;
    const int32_t last = SizeOf(icons) - 1;
    if (to < 0 || last < 0)
        return nullptr;
    if (to <= last)
        return icons[to];
    return from / Columns < last / Columns ? icons.back().Get() : nullptr;
}

} // namespace

void UIGallery::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("SkillNodeInfoUnit", SkillNodeInfoUnit);
    fields.Required("AchievementInfoUnit", AchievementInfoUnit);
    fields.Required("GeneralBottomBtns", GeneralBottomBtns);
    fields.Required("OrganListObj", OrganListObj);
    fields.Required("AchievementListObj", AchievementListObj);
    fields.Required("OrganPageSelObj", OrganPageSelObj);
    fields.Required("OrganPageUnselObj", OrganPageUnselObj);
    fields.Required("AchievementPageSelObj", AchievementPageSelObj);
    fields.Required("AchievementPageUnselObj", AchievementPageUnselObj);
    fields.Required("OrganPageBtn", OrganPageBtn);
    fields.Required("AchievementPageBtn", AchievementPageBtn);
    fields.Required("OrganIconTrans", OrganIconTrans);
    fields.Required("AchievementIconTrans", AchievementIconTrans);
    fields.Required("SkillNodeScrollRect", SkillNodeScrollRect);
    fields.Required("AchievementScrollRect", AchievementScrollRect);
    fields.Required("SkillNodeLvDownBtn", SkillNodeLvDownBtn);
    fields.Required("SkillNodeLvUpBtn", SkillNodeLvUpBtn);
    fields.Required("SkillNodeLvCtrlObj", SkillNodeLvCtrlObj);
    fields.Required("SkillNodeLvDownObj", SkillNodeLvDownObj);
    fields.Required("SkillNodeLvUpObj", SkillNodeLvUpObj);
    fields.Required("LockedInfoObj", LockedInfoObj);
}

void UIGallery::OnCreate()
{
    UIMain::OnCreate();
    SkillNodeInfoUnit->SetWithR(true);
    GeneralBottomBtns->Show({{BottomBtnType::Return, [this] { OnClickEscape(); }}});
    OpManagerExt::AddClickOp(*OrganPageBtn, Handler(this, &UIGallery::OnClickSkillPageBtn));
    OpManagerExt::AddClickOp(*AchievementPageBtn, Handler(this, &UIGallery::OnClickAchievementPageBtn));
    OpManagerExt::AddClickOp(*SkillNodeLvDownBtn, Handler(this, &UIGallery::OnSkillLevelDown));
    OpManagerExt::AddClickOp(*SkillNodeLvUpBtn, Handler(this, &UIGallery::OnSkillLevelUp));

    AddHotkeyButtonOp(HotkeyDefine::PageLeft, [this] { OnClickPageLeft(); });
    AddHotkeyButtonOp(HotkeyDefine::PageRight, [this] { OnClickPageRight(); });
    AddHotkeyButtonOp(HotkeyDefine::Escape, [this] { OnClickEscape(); });
    const auto move = [this](InputDirection direction) { OnDirectionMove(direction); };
    MoveKeys::Bind(*this, move);
    // A held key repeats its move here, while the binding above takes the single press.
    MoveKeys::BindRepeat(*this, RepeatInterval, move);
    AddLongPressV2InputRepeatOp(HotkeyDefine::DirectionMove, RepeatInterval,
                                [this](Vector2 stick) { OnDirectionMove(stick); });
    // The stick only sets the scroll direction. The scrolling itself is done each frame in
    // OnFrame.
    AddHotkeyOp(HotkeyDefine::RightStick, [this](Vector2 stick) { scrollDown.Follow(stick); });
    const auto rarer = [this] { OnSkillLevelUp(); };
    const auto plainer = [this] { OnSkillLevelDown(); };
    AddHotkeyButtonOp(HotkeyDefine::GallerySkillLvUp, rarer);
    AddHotkeyButtonOp(HotkeyDefine::GallerySkillLvDown, plainer);
    // A long press keeps stepping. StepRarity stops at both ends, so the repeats need no limit of
    // their own.
    AddLongPressButtonRepeatOp(HotkeyDefine::GallerySkillLvUp, RepeatInterval, rarer);
    AddLongPressButtonRepeatOp(HotkeyDefine::GallerySkillLvDown, RepeatInterval, plainer);
}

void UIGallery::OnFrame()
{
    // The organ panel is hidden on the achievement page and for undiscovered organs, and is then
    // not scrolled.
    if (scrollDown && SkillNodeInfoUnit->Owner().IsActiveInHierarchy())
        SkillNodeInfoUnit->ManualScroll(scrollDown.Direction());
}

void UIGallery::ShowUI()
{
    if (inited) {
        // Selecting the same icons again reloads their panels, as an organ may have been
        // discovered or an achievement finished since the last time.
        SetCurOrganIcon(curOrganIcon);
        SetCurAchievementIcon(curAchievementIcon);
    } else {
        InitShow();
    }
    for (const Ref<OrganIcon>& icon : OrganIcons)
        icon->SetLocked(!GameData::I().IsNodeDiscovered(icon->CsvSkillNodeBasic->id));
    for (const Ref<AchievementIcon>& icon : AchievementIcons)
        icon->RefreshLocked();
}

void UIGallery::InitShow()
{
    // Both lists are shown while they are filled, so that their icons are created at once.
    OrganListObj->SetActive(true);
    // SetCurType at the end hides the list that does not belong to the first page.
    AchievementListObj->SetActive(true);
    for (const auto& [id, row] : CsvManager::I().GetSKillNodeBasics()) {
        auto& icon = Require(UIManager::I().LoadUIContent<OrganIcon>("OrganIcon", OrganIconTrans));
        icon.ShowData(*row, static_cast<int>(curRarity));
        icon.Action_OnClickOrganIcon = [this](OrganIcon& clicked) { OnClickOrganIcon(clicked); };
        OrganIcons.push_back(icon);
    }
    // Has to follow the loop, since it sets the rarity on the icons that exist by then.
    SetCurRarity(SkillNodeRarity::Low);
    for (const auto& [id, row] : CsvManager::I().GetCsvAchievements()) {
        auto& icon = Require(UIManager::I().LoadUIContent<AchievementIcon>("AchievementIcon", AchievementIconTrans));
        icon.SetAchievement(*row);
        icon.Action_OnClickIconBtn = [this](AchievementIcon& clicked) { OnClickAchievementIcon(clicked); };
        AchievementIcons.push_back(icon);
    }
    // An empty table yields null here, which leaves that page without a selection.
    SetCurOrganIcon(IconAfterMove(OrganIcons, 0, 0));
    SetCurAchievementIcon(IconAfterMove(AchievementIcons, 0, 0));
    SetCurType(ContentType::Organ);
    inited = true;
}

void UIGallery::SetCurType(ContentType type)
{
    curType = type;
    TypeIndex = IndexOf(Pages, type);
    const bool organs = type == ContentType::Organ;
    OrganListObj->SetActive(organs);
    OrganPageSelObj->SetActive(organs);
    OrganPageUnselObj->SetActive(!organs);
    AchievementListObj->SetActive(!organs);
    AchievementPageSelObj->SetActive(!organs);
    AchievementPageUnselObj->SetActive(organs);
    AchievementInfoUnit->Owner().SetActive(!organs);
    // The organ panels all go off first. On the organ page, reselecting the icon turns on those
    // that fit, through ShowOrganInfo. Without a selected icon they stay off.
    SkillNodeInfoUnit->Owner().SetActive(false);
    SkillNodeLvCtrlObj->SetActive(false);
    LockedInfoObj->SetActive(false);
    if (organs)
        SetCurOrganIcon(curOrganIcon);
    else
        SetCurAchievementIcon(curAchievementIcon);
}

void UIGallery::TurnPage(int32_t step)
{
    // Adding the size keeps the sum from going negative on a step back: with two pages, -1 from
    // page 0 gives (0 - 1 + 2) % 2 = 1.
    SetCurType(Pages[(TypeIndex + step + SizeOf(Pages)) % SizeOf(Pages)]);
}

void UIGallery::SetCurOrganIcon(OrganIcon* icon)
{
    // A move that leads nowhere arrives as null and leaves the selection as it was.
    if (!icon)
        return;
    curOrganIcon = icon;
    CurOrganIndex = IndexOf(OrganIcons, icon);
    // ShowUI reselects the icons of both pages. Without this check the organ panel would appear
    // over the achievement page.
    if (curType == ContentType::Organ)
        ShowOrganInfo();
    for (const Ref<OrganIcon>& each : OrganIcons)
        each->UpdateHighlight(each == icon);
    UIExt::MakeSureScrollShowContentVertical(*SkillNodeScrollRect, icon->Owner(), 20);
}

void UIGallery::SetCurAchievementIcon(AchievementIcon* icon)
{
    if (!icon)
        return;
    curAchievementIcon = icon;
    CurAchievementIndex = IndexOf(AchievementIcons, icon);
    // Needs no check of the page, because it fills the card without making it visible. SetCurType
    // does that.
    AchievementInfoUnit->ShowData(*icon->Csv);
    for (const Ref<AchievementIcon>& each : AchievementIcons)
        each->UpdateHighlight(each == icon);
    UIExt::MakeSureScrollShowContentVertical(*AchievementScrollRect, icon->Owner(), 10);
}

void UIGallery::ShowOrganInfo()
{
    const int32_t basicId = curOrganIcon->CsvSkillNodeBasic->id;
    const bool discovered = GameData::I().IsNodeDiscovered(basicId);
    // An undiscovered organ shows the locked panel in place of its details and rarity controls.
    SkillNodeInfoUnit->Owner().SetActive(discovered);
    SkillNodeLvCtrlObj->SetActive(discovered);
    LockedInfoObj->SetActive(!discovered);
    if (!discovered)
        return;
    const CsvManager& tables = CsvManager::I();
    // The weight row of the basic organ names one node for each rarity, and that node's own row is
    // what the panel shows.
    const int32_t nodeId = tables.GetCsvWeightSkillNodes().At(basicId).GetCsvSkillNodeId(curRarity);
    SkillNodeInfoUnit->SetCsvSkillNode(tables.GetCsvSkillnodes().At(nodeId));
}

void UIGallery::SetCurRarity(SkillNodeRarity rarity)
{
    // Leaves the info panel alone, as InitShow calls this before an organ is selected. StepRarity
    // refreshes the panel itself.
    curRarity = rarity;
    for (const Ref<OrganIcon>& icon : OrganIcons)
        icon->SetRarity(static_cast<int>(rarity));
    SkillNodeLvDownObj->SetActive(rarity > SkillNodeRarity::Low);
    SkillNodeLvUpObj->SetActive(rarity < SkillNodeRarity::High);
}

void UIGallery::StepRarity(int32_t step)
{
    const auto rarity = static_cast<SkillNodeRarity>(static_cast<int32_t>(curRarity) + step);
    // The rarity hotkeys also fire on the achievement page, where they must do nothing. A step
    // below Low or above High is ignored, without wrapping round.
    if (curType != ContentType::Organ || rarity < SkillNodeRarity::Low || rarity > SkillNodeRarity::High)
        return;
    SetCurRarity(rarity);
    ShowOrganInfo();
}

void UIGallery::MoveCurOrganSel(int32_t delta)
{
    SetCurOrganIcon(IconAfterMove(OrganIcons, CurOrganIndex, delta));
}

void UIGallery::MoveCurAchievementSel(int32_t delta)
{
    SetCurAchievementIcon(IconAfterMove(AchievementIcons, CurAchievementIndex, delta));
}

void UIGallery::OnDirectionMove(InputDirection direction)
{
    // The order must match the values of InputDirection: up, down, left, right. Left and right
    // simply step through the list, so right from icon 4 goes to icon 5 at the start of the next
    // row.
    constexpr std::array Steps{-Columns, Columns, -1, 1}; // by InputDirection
    const int32_t delta = Steps.at(static_cast<size_t>(direction));
    if (curType == ContentType::Organ)
        MoveCurOrganSel(delta);
    else
        MoveCurAchievementSel(delta);
}

void UIGallery::OnDirectionMove(Vector2 stick)
{
    // A stick at rest has no direction, and without this it would count as a move to the right.
    if (stick.SqrLength() < 1e-10f)
        return;
    // The longer axis wins and a tie goes sideways: (0.5, 0.5) moves right, (0.3, -0.8) moves
    // down.
    if (std::abs(stick.x) >= std::abs(stick.y))
        OnDirectionMove(stick.x < 0 ? InputDirection::Left : InputDirection::Right);
    else
        OnDirectionMove(stick.y < 0 ? InputDirection::Down : InputDirection::Up);
}

void UIGallery::OnClickOrganIcon(OrganIcon& icon)
{
    // A click on the selected icon does nothing, so its panel is not reloaded and the list does
    // not scroll.
    if (curOrganIcon != &icon)
        SetCurOrganIcon(&icon);
}

void UIGallery::OnClickAchievementIcon(AchievementIcon& icon)
{
    if (curAchievementIcon != &icon)
        SetCurAchievementIcon(&icon);
}

} // namespace Velmora
