// The workshop's gamepad phases: how each finds its target, how the sticks move it, and how it is drawn.

#include "nodegraph/SkillNode.h"
#include "ui/Widgets.h"
#include "workshop/editor/UISkillWorkshop.h"
#include "workshop/hints/WorkshopOpTipPanel.h"

namespace Velmora {

using enum WorkshopOpTip::OpDefine;
using Phase = UISkillWorkshop::GamepadOpState;
using Target = UISkillWorkshop::GamepadOpTarget;

namespace {

// Has to match the layout of the single inventory's grid, or up and down would land in the wrong
// column. Component cards use one column.
constexpr int32_t IconColumns = 3;
constexpr float ScrollSpacing = 10;
// The squared length from which a push of the stick is a step in an inventory.
constexpr float StepPush = 0.64f;

// The place next to `index` in a grid of `count` items, if there is one.
std::optional<int32_t> Neighbour(int32_t index, int32_t count, int32_t columns, Vector2 direction)
{
    // The longer axis decides, and an exact diagonal counts as vertical. A zero vector would come
    // out as down, so callers must filter it first.
    const bool sideways = std::abs(direction.x) > std::abs(direction.y);
    // Items run left to right and then downwards, so up subtracts a row. In three columns, from
    // index 4, right gives 5, up gives 1 and down gives 7.
    const int32_t next = index + (sideways ? (direction.x > 0 ? 1 : -1) : (direction.y > 0 ? -columns : columns));
    // Sideways steps stay in their row: from 2, right gives 3, which is in row 1 instead of row 0,
    // so there is no neighbour. The test for a negative index is needed too, since -1 / 3 is 0 and
    // would pass as row 0. In a single column, every sideways step fails.
    if (next < 0 || next >= count || (sideways && next / columns != index / columns))
        return std::nullopt;
    return next;
}

} // namespace

bool UISkillWorkshop::IsPickingOnMap() const
{
    return currentGamepadOpState == Phase::SelectOnMap || currentGamepadOpState == Phase::SelectReplaceOrConnectOnMap;
}

bool UISkillWorkshop::IsPickingInInventory() const
{
    return currentGamepadOpState == Phase::SelectOnInventory ||
           currentGamepadOpState == Phase::SelectReplaceOrConnectOnInventory;
}

// Enters a phase, or enters the current one again to refresh it: stops movement, clears old marks,
// then picks and draws a target. Calling it for the current phase is normal after an edit or a tab
// change. It always returns true.
bool UISkillWorkshop::SetGamepadOpState(Phase state)
{
    // Only a real change is recorded, so switching tabs during a second pick doesn't lose the
    // phase that A and B return to.
    if (state != currentGamepadOpState)
        lastGamepadOpState = std::exchange(currentGamepadOpState, state);
    continueInSelecting = false;
    StopGamepadMoveMap();
    // Reads the new phase, so it must follow the assignment above.
    InventoryAreaSelObj->SetActive(IsPickingInInventory());
    // A second pick keeps the highlights of the first.
    if (state != Phase::SelectReplaceOrConnectOnMap && state != Phase::SelectReplaceOrConnectOnInventory)
        SetNodeMapAndInventoryIconDefault();

    if (IsPickingOnMap()) {
        const auto [icon, slot] = FindCenterNodeOrSlot();
        SetCurrentGamepadOpTarget(PickOnMap(icon, slot));
    } else if (IsPickingInInventory()) {
        // Starts at the first item; B calls PickInInventory again afterwards to restore an earlier
        // one.
        SetCurrentGamepadOpTarget(PickInInventory(0));
    } else if (state == Phase::SelectBasedOnSkillNode) {
        // The general reset above leaves the single inventory's marks alone, so they are cleared
        // here.
        SetInventorySkillNodeIconDefault();
        BasedOnSkillNode->SetSelState(NodeSelState::Selected);
        SetCurrentGamepadOpTarget(Target::BasedOnSkillNode);
    } else {
        SetGamepadOpStateDefault();
    }
    return true;
}

// Default has no target of its own, so only the return hint is shown. The target member is not
// reset.
void UISkillWorkshop::SetGamepadOpStateDefault()
{
    WorkshopOpTipPanel->Show(GP_Return);
    SetSwitchBrainHotkeyObjs(false);
}

// At most one of the two; the slot on a tie.
std::pair<SkillNodeIcon*, SkillNodeSlotUnit*> UISkillWorkshop::FindCenterNodeOrSlot()
{
    SkillNodeIcon* icon = FindCenterNode();
    SkillNodeSlotUnit* slot = NearestToViewCenter(SkillNodeSlotUnits());
    // The icon wins only when strictly nearer: at equal distances the slot is returned. With
    // neither on the map, both results are null and PickOnMap gives None.
    if (icon && (!slot || DistanceFromViewCenter(icon->Owner()) < DistanceFromViewCenter(slot->Owner())))
        return {icon, nullptr};
    return {nullptr, slot};
}

// Stores both arguments, nulls included, so a miss clears the previous pick. The phase must
// already be set, because it decides between a first-pick target and its second-pick counterpart.
// If both are given, the icon decides the target.
Target UISkillWorkshop::PickOnMap(SkillNodeIcon* icon, SkillNodeSlotUnit* slot)
{
    CurrentSelectNodeOnMap_Gamepad = icon;
    CurrentSelectSlotOnMap_Gamepad = slot;
    const bool first = currentGamepadOpState == Phase::SelectOnMap;
    if (icon)
        return first ? Target::SkillNode : Target::SkillNodeReplace;
    if (slot)
        return first ? Target::SkillNodeSlot : Target::SkillNodeSlotConnect;
    return Target::None;
}

// The index counts within the current page, not the whole inventory, and must not be negative. An
// index past the page's end, such as 0 in an empty inventory, leaves both picks null and gives
// None.
Target UISkillWorkshop::PickInInventory(int32_t index)
{
    const bool first = currentGamepadOpState == Phase::SelectOnInventory;
    const bool single = CurInventoryType == InventoryType::Single;
    m_gamepadItem = index;
    CurrentSelectNodeOnInventory_Gamepad = nullptr;
    currentSelectComponentOnInventory_Gamepad = nullptr;

    if (single && index < SizeOf(mobileNodeIcons)) {
        SkillNodeIcon& icon = *mobileNodeIcons[index];
        CurrentSelectNodeOnInventory_Gamepad = icon.SkillNode;
        UIExt::MakeSureScrollShowContentVertical2(*IconScroll, icon.Owner(), ScrollSpacing);
        ShowNodeInfoIfActive(icon.SkillNode.Get());
        return first ? Target::InventoryNode : Target::InventoryNodeReplace;
    }
    if (!single && index < SizeOf(mobileComponentUnits)) {
        NodeComponentUnit& card = *mobileComponentUnits[index];
        currentSelectComponentOnInventory_Gamepad = &card;
        UIExt::MakeSureScrollShowContentVertical(*ComponentScroll, card.Owner(), ScrollSpacing);
        ShowNodeInfoIfActive(card.SkillNode.Get());
        return first ? Target::InventoryComponent : Target::InventoryComponentReplace;
    }
    return Target::None;
}

void UISkillWorkshop::SetCurrentGamepadOpTarget(Target target)
{
    // Set before drawing, because DrawGamepadTarget switches on the member.
    currentGamepadOpTarget = target;
    if (target == Target::None)
        return WorkshopOpTipPanel->Show(HintsWithoutTarget());

    // Hints are bit flags. A single organ, for example, ends up with connect, recycle, area switch
    // and return, plus show or hide detail.
    const int32_t hints = DrawGamepadTarget() | GP_Return;
    // A card has a detail view of its own.
    const int32_t detail = IsInfoShown() ? GP_HideDetail : GP_ShowDetail;
    WorkshopOpTipPanel->Show(hints & GP_ShowComponentDetail ? hints : hints | detail);
    // The second-pick targets carry GP_ReplaceTip, and SwitchBrainByGamepad refuses to act in
    // those phases, so its hints are hidden too.
    SetSwitchBrainHotkeyObjs(!(hints & GP_ReplaceTip));
}

// Returns the hints that are particular to the target.
int32_t UISkillWorkshop::DrawGamepadTarget()
{
    const Ref<SkillNodeIcon>& icon = CurrentSelectNodeOnMap_Gamepad;
    const Ref<SkillNodeSlotUnit>& slot = CurrentSelectSlotOnMap_Gamepad;
    const Ref<SkillNode>& organ = CurrentSelectNodeOnInventory_Gamepad;
    const Ref<NodeComponentUnit>& card = currentSelectComponentOnInventory_Gamepad;
    // For a second pick in the inventory, the action depends on what was picked first on the map:
    // an organ is replaced, a slot is connected to.
    const int32_t intoMapPick = LastGamepadOpTarget == Target::SkillNode ? GP_Replace : GP_Connect;

    switch (currentGamepadOpTarget) {
    case Target::SkillNode:
        PreviewMapOrgan(*icon);
        // The cursor can move from a slot to an organ without a phase change, so no general reset
        // has cleared the slot's mark.
        MarkSlot(nullptr, NodeSelState::Default);
        ShowRecycleValue(*icon->SkillNode, false);
        return GP_IntoInventory | GP_Replace | GP_Recycle | GP_LongpressTip | GP_AreaSwitch;
    case Target::SkillNodeSlot:
        PreviewSlot(*slot);
        MarkIcon(nullptr, NodeSelState::Default);
        return GP_Connect | GP_AreaSwitch;
    case Target::SkillNodeReplace:
    case Target::SkillNodeSlotConnect:
        MarkIcon(icon.Get(), NodeSelState::ReplaceSelected);
        MarkSlot(slot.Get(), NodeSelState::ReplaceSelected);
        // An empty slot has no details of its own, so those of its parent organ are shown.
        ShowNodeInfoIfActive(icon ? icon->SkillNode.Get() : slot->EmptyNode->ParentNode());
        return (icon ? GP_Replace : GP_Connect) | GP_ReplaceTip;
    case Target::InventoryNode:
        ShowInventoryIconSelect(*organ, NodeSelState::Selected);
        PreviewLooseOrgan(*organ);
        ShowRecycleValue(*organ, false);
        return GP_Connect | GP_Recycle | GP_AreaSwitch;
    case Target::InventoryComponent:
        PreviewStoredComponent(*card->SkillNode);
        // A stored component is recycled whole, so its children count, unlike those of a single
        // organ.
        ShowRecycleValue(*card->SkillNode, true);
        return GP_Splite | GP_Connect | GP_Recycle | GP_ShowComponentDetail | GP_AreaSwitch;
    case Target::InventoryNodeReplace:
        // Only marks the item, with no preview, so the highlights of the first pick on the map
        // stay.
        ShowInventoryIconSelect(*organ, NodeSelState::ReplaceSelected);
        return intoMapPick | GP_AreaSwitch | GP_ReplaceTip;
    case Target::InventoryComponentReplace:
        ShowInventoryComponentSelect(*card->SkillNode, NodeSelState::ReplaceSelected);
        return intoMapPick | GP_ShowComponentDetail | GP_AreaSwitch | GP_ReplaceTip;
    case Target::BasedOnSkillNode: PreviewLooseOrgan(*BasedOnSkillNode->SkillNode); return GP_AreaSwitch;
    case Target::None: break;
    }
    return 0;
}

int32_t UISkillWorkshop::HintsWithoutTarget() const
{
    // The detail panel may still be open from an earlier target, so hiding it stays on offer.
    const int32_t always = GP_Return | (IsInfoShown() ? GP_HideDetail : 0);
    switch (currentGamepadOpState) {
    // Changing brain or area works without a target, which gives a way out of an empty inventory.
    case Phase::SelectOnMap:
    case Phase::SelectOnInventory: return always | GP_SwitchBrain | GP_AreaSwitch;
    case Phase::SelectReplaceOrConnectOnMap:
    case Phase::SelectReplaceOrConnectOnInventory: return always | GP_ReplaceTip;
    case Phase::SelectBasedOnSkillNode: return GP_Return;
    default: return always;
    }
}

void UISkillWorkshop::SetSwitchBrainHotkeyObjs(bool show)
{
    for (const Ref<SceneObject>& hint : SwitchBrainHotkeyObjs)
        hint->SetActive(show);
}

void UISkillWorkshop::OnDirectionMove(Vector2 stick)
{
    // In other phases the push is dropped, so the map doesn't move while an inventory is in use.
    if (IsPickingOnMap())
        BrainMapScreen::OnDirectionMove(stick);
}

// Tells whether the object belongs to an organ or slot, even when it isn't picked. Parents are
// searched because the hit may be on a child of the widget.
bool UISkillWorkshop::OnCursorHit(SceneObject& hit, bool select)
{
    auto* icon = hit.GetInParents<SkillNodeIcon>();
    auto* slot = hit.GetInParents<SkillNodeSlotUnit>();
    if (!icon && !slot)
        return false;
    if (select && IsPickingOnMap())
        SetCurrentGamepadOpTarget(PickOnMap(icon, slot));
    return true;
}

void UISkillWorkshop::OnDirectionMoveInInventory(Vector2 direction)
{
    // The threshold is squared, so it stands for a length of 0.8: a push of (0.6, 0.6) gives 0.72
    // and steps, while (0.5, 0.5) gives 0.5 and is ignored.
    if (direction.SqrLength() < StepPush || !IsPickingInInventory() || currentGamepadOpTarget == Target::None)
        return;
    const std::optional<int32_t> next = CurInventoryType == InventoryType::Single
                                            ? Neighbour(m_gamepadItem, SizeOf(mobileNodeIcons), IconColumns, direction)
                                            : Neighbour(m_gamepadItem, SizeOf(mobileComponentUnits), 1, direction);
    // At an edge the pick stays where it is; stepping doesn't turn the page.
    if (next)
        SetCurrentGamepadOpTarget(PickInInventory(*next));
}

} // namespace Velmora
