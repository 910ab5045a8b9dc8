/*
 * Runs a screen with a skill page and a potion page that share one info panel. Page buttons and
 * keys go through TurnTo, which may refuse, and then SetCurType, which swaps the visible objects;
 * clicks and direction input go through SelectSkill or SelectPotion. All of these finish in
 * ShowSelectedItem, which fills the panel from the current page and that page's own index. The
 * detail setting arrives separately, through an event subscribed to in OnCreate and dropped in
 * OnDestroy.
 */
#include "screens/items/UIInventory.h"

#include "data/text/Localize.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "progress/Player.h"
#include "screens/common/InfoDetail.h"
#include "screens/common/MoveKeys.h"
#include "screens/items/ItemScreens.h"
#include "shell/EventHub.h"
#include "shell/OpManagerExt.h"
#include "skills/MapActorSkill.h"
#include "ui/UIExt.h"
#include "ui/icons/InventoryPotionIcon.h"
#include "ui/icons/InventorySkillIcon.h"
#include "ui/info/ItemInfoUnit.h"
#include "ui/widgets/GeneralBottomBtns.h"
#include "ui/widgets/MoreHint.h"

namespace Velmora {

namespace {

// Row width handed to the grid stepping; it has to match how the potion icons are laid out, or up
// and down would land in the wrong column.
constexpr int32_t PotionColumns = 4;

} // namespace

void UIInventory::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("ItemInfoUnit", ItemInfoUnit);
    fields.Required("SkillListObj", SkillListObj);
    fields.Required("PotionListObj", PotionListObj);
    fields.Required("SkillPageSelObj", SkillPageSelObj);
    fields.Required("SkillPageUnselObj", SkillPageUnselObj);
    fields.Required("PotionPageSelObj", PotionPageSelObj);
    fields.Required("PotionPageUnselObj", PotionPageUnselObj);
    fields.Required("SkillPageBtn", SkillPageBtn);
    fields.Required("PotionPageBtn", PotionPageBtn);
    fields.Required("SkillIconTrans", SkillIconTrans);
    fields.Required("PotionScrollRect", PotionScrollRect);
    fields.Required("ScrollMoreHint", ScrollMoreHint);
    fields.Required("GeneralBottomBtns", GeneralBottomBtns);
}

void UIInventory::OnCreate()
{
    UIMain::OnCreate();
    SkillIcons = SkillIconTrans->GetAllInChildren<InventorySkillIcon>(true);
    for (const Ref<InventorySkillIcon>& icon : SkillIcons) {
        icon->Action_OnClickIconBtn = [this](InventorySkillIcon& clicked) {
            // The position is looked up at click time, because icons and skills are paired by
            // index alone.
            SelectSkill(IndexOf(SkillIcons, &clicked));
        };
    }
    OpManagerExt::AddClickOp(*SkillPageBtn, [this] { TurnTo(ItemType::Skill); });
    OpManagerExt::AddClickOp(*PotionPageBtn, [this] { TurnTo(ItemType::Potion); });
    GeneralBottomBtns->Show(
        {{BottomBtnType::Detail, InfoDetail::Toggle}, {BottomBtnType::Return, [this] { CloseUI(); }}});

    // With two pages, left and right both mean "the other one", so a single toggle serves both
    // keys.
    const auto turn = [this] { TurnTo(curType == ItemType::Skill ? ItemType::Potion : ItemType::Skill); };
    AddHotkeyButtonOp(HotkeyDefine::PageLeft, turn);
    AddHotkeyButtonOp(HotkeyDefine::PageRight, turn);
    AddHotkeyButtonOp(HotkeyDefine::Detail, InfoDetail::Toggle);
    AddHotkeyButtonOp(HotkeyDefine::Escape, [this] { CloseUI(); });
    // The inventory key closes the screen as well, just as Escape does.
    AddHotkeyButtonOp(HotkeyDefine::Inventory, [this] { CloseUI(); });
    AddHotkeyButtonOp(HotkeyDefine::MoveUp, [this] { OnDirectionMove(InputDirection::Up); });
    AddHotkeyButtonOp(HotkeyDefine::MoveDown, [this] { OnDirectionMove(InputDirection::Down); });
    AddHotkeyButtonOp(HotkeyDefine::MoveLeft, [this] { OnDirectionMove(InputDirection::Left); });
    AddHotkeyButtonOp(HotkeyDefine::MoveRight, [this] { OnDirectionMove(InputDirection::Right); });
    AddV2HotkeyButtonOp(HotkeyDefine::DirectionMove, [this](Vector2 stick) { OnDirectionMove(stick); });
    // Stores the scroll amount instead of scrolling at once, so OnFrame can repeat it while the
    // stick is held. The sign is flipped: a stick at y = 0.5 stores -0.5. A y of 0 clears the
    // value and ends the scrolling.
    AddHotkeyOp(HotkeyDefine::RightStick,
                [this](Vector2 stick) { moveVertical = stick.y != 0 ? std::optional(-stick.y) : std::nullopt; });
    EventHub::I().OnNotifySetInfoDetail += Handler(this, &UIInventory::OnNotifySetInfoDetail);
}

void UIInventory::OnDestroy()
{
    UIMain::OnDestroy();
    // Must name the same object and method as the subscription in OnCreate, so that the hub isn't
    // left with a handler to a destroyed screen.
    EventHub::I().OnNotifySetInfoDetail -= Handler(this, &UIInventory::OnNotifySetInfoDetail);
}

void UIInventory::OnFrame()
{
    if (moveVertical)
        ItemInfoUnit->ManualScroll(*moveVertical);
}

void UIInventory::ShowUI()
{
    Skills.clear();
    ItemScreens::ReportNoSkills();
}

void UIInventory::TurnTo(ItemType page)
{
    const Player* player = Player::GetPlayer();
    // A missing player counts as having no potions. The skill page is never refused, and on a
    // refusal the current page stays as it is.
    if (page == ItemType::Potion && (!player || player->Potions.empty()))
        UIExt::ShowGeneralTip(Localize("没有药剂提示"));
    else
        SetCurType(page);
}

// Switches without the check in TurnTo. Every object gets either `skills` or its opposite, so
// exactly one page and one selected tab are on at a time.
void UIInventory::SetCurType(ItemType page)
{
    curType = page;
    const bool skills = page == ItemType::Skill;
    SkillListObj->SetActive(skills);
    SkillPageSelObj->SetActive(skills);
    SkillPageUnselObj->SetActive(!skills);
    PotionListObj->SetActive(!skills);
    PotionPageSelObj->SetActive(!skills);
    PotionPageUnselObj->SetActive(skills);
    ShowSelectedItem();
}

void UIInventory::ShowSelectedItem()
{
    if (curType == ItemType::Skill) {
        // The index may point past the list: with no skills, 0 < 0 is false and the panel is given
        // null instead of an element that doesn't exist.
        MapActorSkill* skill = CurSkillIndex < SizeOf(Skills) ? Skills[CurSkillIndex].Get() : nullptr;
        ItemInfoUnit->SetSkill(skill, InfoDetail::IsShown());
    } else {
        const bool listed = m_potionIndex < SizeOf(InventoryPotionIcons);
        ItemInfoUnit->SetPotion(listed ? InventoryPotionIcons[m_potionIndex]->Potion.Get() : nullptr,
                                InfoDetail::IsShown());
    }
}

void UIInventory::SelectSkill(int32_t index)
{
    // There can be more icons than skills. With two skills, a click on the fifth icon gives 4 >= 2
    // and leaves both selection and highlight alone.
    if (index >= SizeOf(Skills))
        return;
    CurSkillIndex = index;
    for (int32_t i = 0; i < SizeOf(SkillIcons); ++i)
        SkillIcons[i]->SetHighlight(i == index);
    ShowSelectedItem();
}

// Expects an index within the icon list: unlike SelectSkill it has no check, and the last line
// uses the index directly.
void UIInventory::SelectPotion(int32_t index)
{
    m_potionIndex = index;
    for (int32_t i = 0; i < SizeOf(InventoryPotionIcons); ++i)
        InventoryPotionIcons[i]->SetHighlight(i == index);
    ShowSelectedItem();
    UIExt::MakeSureScrollShowContentVertical(*PotionScrollRect, InventoryPotionIcons[index]->Owner(), 10);
}

void UIInventory::OnDirectionMove(InputDirection direction)
{
    if (curType == ItemType::Potion) {
        // An empty result means the step leads nowhere, and the selection stays.
        if (const auto next =
                MoveKeys::StepInGrid(m_potionIndex, SizeOf(InventoryPotionIcons), PotionColumns, direction, false))
            SelectPotion(*next);
    } else if (const int32_t count = SizeOf(Skills); count > 0) {
        const bool back = direction == InputDirection::Up || direction == InputDirection::Left;
        // Wraps at both ends. Going back adds count - 1 because % keeps a negative sign in C++:
        // with three skills, back from 0 gives (0 + 2) % 3 = 2, and forward from 2 gives 3 % 3 =
        // 0.
        SelectSkill((CurSkillIndex + (back ? count - 1 : 1)) % count);
    }
}

void UIInventory::OnDirectionMove(Vector2 stick)
{
    // The axes are handled one after the other, so a diagonal stick makes two moves, the
    // horizontal one first.
    if (stick.x != 0)
        OnDirectionMove(stick.x < 0 ? InputDirection::Left : InputDirection::Right);
    if (stick.y != 0)
        OnDirectionMove(stick.y < 0 ? InputDirection::Down : InputDirection::Up);
}

void UIInventory::OnNotifySetInfoDetail(bool detail)
{
    ItemInfoUnit->ShowDetail(detail);
}

} // namespace Velmora
