// What the gamepad's buttons and the keyboard's hotkeys do in the workshop.

#include "nodegraph/SkillNode.h"
#include "workshop/UINodeComponentDetail.h"
#include "workshop/editor/UISkillWorkshop.h"
#include "workshop/hints/WorkshopOpTipPanel.h"

namespace Velmora {

using Phase = UISkillWorkshop::GamepadOpState;
using Target = UISkillWorkshop::GamepadOpTarget;

namespace {

constexpr float StepRepeatSeconds = 0.1f;

// By InputDirection.
constexpr std::array<std::pair<HotkeyDefine, Vector2>, 4> Steps{{
    {HotkeyDefine::MoveUp, Vector2::Up},
    {HotkeyDefine::MoveDown, Vector2::Down},
    {HotkeyDefine::MoveLeft, Vector2::Left},
    {HotkeyDefine::MoveRight, Vector2::Right},
}};

} // namespace

// Every handler captures a raw `this`, so none of these bindings may outlive the workshop.
// Handlers are bound regardless of phase; each one checks the phase or target itself and ignores a
// press that doesn't apply.
void UISkillWorkshop::BindHotkeys()
{
    using enum HotkeyDefine;
    BindSticks();
    // The direction is used as an index, so Steps must stay in InputDirection's order; `at` throws
    // for a value past the fourth entry. This op, the repeating one and the four move keys all end
    // in the same method, which drops them outside the inventory phases.
    AddHotkeyDirctionInput(DirectionMove, [this](InputDirection direction) {
        OnDirectionMoveInInventory(Steps.at(static_cast<size_t>(direction)).second);
    });
    AddLongPressV2InputRepeatOp(DirectionMove, StepRepeatSeconds,
                                [this](Vector2 stick) { OnDirectionMoveInInventory(stick); });
    for (const auto& step : Steps)
        AddHotkeyButtonOp(step.first, [this, step] { OnDirectionMoveInInventory(step.second); });

    AddHotkeyButtonOp(Escape, [this] { ClickEscape(); });
    AddHotkeyButtonOp(Detail, [this] { ClickDetailBtn(); });
    AddHotkeyButtonOp(SkillNodeRecycle, [this] { ClickRecycleBtn(); });
    AddHotkeyButtonOp(SkillWorkShopA, [this] { OnSkillWorkShopA(); });
    AddHotkeyButtonOp(SkillWorkShopB, [this] { OnSkillWorkShopB(); });
    AddHotkeyButtonOp(SkillWorkShopX, [this] { OnSkillWorkShopX(); });
    AddHotkeyButtonOp(SkillWorkShopY, [this] { OnSkillWorkShopY(); });
    // LB and RB each name an inventory instead of toggling, so pressing the one already shown
    // changes nothing while picking there.
    AddHotkeyButtonOp(SkillWorkShopLB, [this] { SwitchInventoryByGamepad(InventoryType::Single); });
    AddHotkeyButtonOp(SkillWorkShopRB, [this] { SwitchInventoryByGamepad(InventoryType::Component); });
    AddHotkeyButtonOp(SkillWorkShopLT, [this] { SwitchBrainByGamepad(-1); });
    AddHotkeyButtonOp(SkillWorkShopRT, [this] { SwitchBrainByGamepad(1); });
    AddHotkeyButtonOp(SkillWorkShopLS, [this] { OnSkillWorkShopLS(); });
    AddHotkeyButtonOp(SkillWorkShopComponent, [this] { OnSkillWorkShopComponent(); });
    BindHoldHotkeys();
}

// X and Y are each bound three ways: the plain op in BindHotkeys, a long press whose first
// callback starts the fill animation and whose second makes the edit, and a pressed/released op
// that clears the animation on release.
void UISkillWorkshop::BindHoldHotkeys()
{
    using enum HotkeyDefine;
    AddLongPressButtonOp(
        SkillWorkShopX, longPressTime, [this] { OnChangeToLongPressSkillWorkShopX(); },
        [this] { OnLongPressSkillWorkShopX(); });
    AddLongPressButtonOp(
        SkillWorkShopY, longPressTime, [this] { OnChangeToLongPressSkillWorkShopY(); },
        [this] { OnLongPressSkillWorkShopY(); });
    AddHotkeyOp(SkillWorkShopX, [this](bool pressed) { OnHotkeySkillWorkShopX(pressed); });
    AddHotkeyOp(SkillWorkShopY, [this](bool pressed) { OnHotkeySkillWorkShopY(pressed); });
}

// The phase has to be checked too, because entering Default leaves the last target in place.
bool UISkillWorkshop::IsGamepadOn(Phase phase, Target target) const
{
    return currentGamepadOpState == phase && currentGamepadOpTarget == target;
}

// Picks, or makes the edit.
void UISkillWorkshop::OnSkillWorkShopA()
{
    // EditByGamepad dereferences the picks without a null check, so a press with no target has to
    // stop here.
    if (currentGamepadOpTarget == Target::None)
        return;
    if (currentGamepadOpState == Phase::SelectOnMap || currentGamepadOpState == Phase::SelectOnInventory) {
        // Must be stored before the phase changes: entering the next phase overwrites the current
        // target, and DrawGamepadTarget reads this copy during that same call to choose between
        // the replace and connect hints.
        LastGamepadOpTarget = currentGamepadOpTarget;
        // The second pick is made on the other side: an organ or slot from the map leads to the
        // inventory, and an inventory item leads to the map.
        SetGamepadOpState(IsPickingOnMap() ? Phase::SelectReplaceOrConnectOnInventory
                                           : Phase::SelectReplaceOrConnectOnMap);
    } else if ((IsPickingOnMap() || IsPickingInInventory()) && EditByGamepad()) {
        // The phase of the first pick, since entering the second one stored it. A failed edit
        // doesn't get here, so the player stays in the second pick and can choose something else.
        SetGamepadOpState(lastGamepadOpState);
    }
}

// Needs a pick on both sides. The inventory side is a card or a single organ, the map side an icon
// or a slot, which gives four edits; a card with a slot, for example, goes to
// ConnectFromComponentInventory. The result is that of the edit.
bool UISkillWorkshop::EditByGamepad()
{
    const Ref<SkillNodeIcon>& icon = CurrentSelectNodeOnMap_Gamepad;
    const Ref<SkillNodeSlotUnit>& slot = CurrentSelectSlotOnMap_Gamepad;
    // PickInInventory clears both inventory picks before setting one, so a card here means that no
    // single organ is picked.
    if (NodeComponentUnit* card = currentSelectComponentOnInventory_Gamepad.Get())
        return icon ? ReplaceSkillNodeFromInventoryComponentSet(*card, *icon)
                    : ConnectFromComponentInventory(*card, *slot);
    SkillNode& organ = *CurrentSelectNodeOnInventory_Gamepad;
    return icon ? ReplaceSkillNodeFromInventoryNodeUnit(organ, *icon) : ConnectFromInventory(organ, *slot);
}

// Steps back. Entering a phase picks afresh, so a first pick is put back afterwards.
void UISkillWorkshop::OnSkillWorkShopB()
{
    switch (currentGamepadOpState) {
    case Phase::Default:
    case Phase::SelectOnMap: return CloseUI();
    case Phase::SelectReplaceOrConnectOnMap: {
        // Read before the phase changes, because entering SelectOnInventory picks item 0 and
        // overwrites it. With item 4 picked first, the member goes 4, 0 and then back to 4.
        const int32_t item = m_gamepadItem;
        SetGamepadOpState(lastGamepadOpState);
        return SetCurrentGamepadOpTarget(PickInInventory(item));
    }
    case Phase::SelectReplaceOrConnectOnInventory: {
        // Taken out first for the same reason: entering SelectOnMap picks whatever is nearest the
        // view's centre and overwrites both members.
        SkillNodeIcon* icon = CurrentSelectNodeOnMap_Gamepad.Get();
        SkillNodeSlotUnit* slot = CurrentSelectSlotOnMap_Gamepad.Get();
        SetGamepadOpState(lastGamepadOpState);
        return SetCurrentGamepadOpTarget(PickOnMap(icon, slot));
    }
    // Both lead to the map, wherever the player came from, and one more B there closes the
    // workshop.
    case Phase::SelectOnInventory:
    case Phase::SelectBasedOnSkillNode: SetGamepadOpState(Phase::SelectOnMap);
    }
}

// Recycles.
void UISkillWorkshop::OnSkillWorkShopX()
{
    // False recycles the organ alone; the long press passes true.
    if (IsMapOrganTargeted())
        RecycleSkillNodeOnMap(*CurrentSelectNodeOnMap_Gamepad, false);
    else if (currentGamepadOpState != Phase::SelectOnInventory)
        return;
    else if (currentGamepadOpTarget == Target::InventoryComponent)
        RecycleSkillNodeInComponentInventory(*currentSelectComponentOnInventory_Gamepad->SkillNode);
    else if (currentGamepadOpTarget == Target::InventoryNode)
        RecycleSkillNodeInInventory(*CurrentSelectNodeOnInventory_Gamepad);
    // Entering the same phase again picks a new target, as the old one may just have been
    // recycled. It leaves lastGamepadOpState alone, and an inventory starts again at item 0.
    SetGamepadOpState(currentGamepadOpState);
}

// Takes apart.
void UISkillWorkshop::OnSkillWorkShopY()
{
    // This flag runs opposite to the recycling one: true for a tap, false for the long press.
    if (IsMapOrganTargeted())
        DisconnectSkillNode(*CurrentSelectNodeOnMap_Gamepad, true);
    else if (IsGamepadOn(Phase::SelectOnInventory, Target::InventoryComponent))
        SplitNodeComponent(*currentSelectComponentOnInventory_Gamepad);
    else
        return;
    SetGamepadOpState(currentGamepadOpState);
}

// Held, X and Y act on the whole sub-tree.
void UISkillWorkshop::OnChangeToLongPressSkillWorkShopX()
{
    if (!IsMapOrganTargeted())
        return;
    // The animation gets the same duration as the long press, so both end together.
    WorkshopOpTipPanel->StartFillAni(WorkshopOpTip::GP_Recycle, longPressTime);
    // The hold recycles the children too, so their value is shown until release restores the
    // organ's own.
    ShowRecycleValue(*CurrentSelectNodeOnMap_Gamepad->SkillNode, true);
}

void UISkillWorkshop::OnLongPressSkillWorkShopX()
{
    // Checked again because the target can have changed since the hold began.
    if (!IsMapOrganTargeted())
        return;
    RecycleSkillNodeOnMap(*CurrentSelectNodeOnMap_Gamepad, true);
    SetGamepadOpState(Phase::SelectOnMap);
}

void UISkillWorkshop::OnHotkeySkillWorkShopX(bool pressed)
{
    if (pressed)
        return;
    // Cleared whatever the target is, since a completed hold has already recycled the organ; only
    // the value below needs one.
    WorkshopOpTipPanel->ClearFillAni(WorkshopOpTip::GP_Recycle);
    if (IsMapOrganTargeted())
        ShowRecycleValue(*CurrentSelectNodeOnMap_Gamepad->SkillNode, false);
}

void UISkillWorkshop::OnChangeToLongPressSkillWorkShopY()
{
    if (IsMapOrganTargeted())
        WorkshopOpTipPanel->StartFillAni(WorkshopOpTip::GP_IntoInventory, longPressTime);
}

void UISkillWorkshop::OnLongPressSkillWorkShopY()
{
    if (!IsMapOrganTargeted())
        return;
    DisconnectSkillNode(*CurrentSelectNodeOnMap_Gamepad, false);
    SetGamepadOpState(Phase::SelectOnMap);
}

void UISkillWorkshop::OnHotkeySkillWorkShopY(bool pressed)
{
    if (!pressed)
        WorkshopOpTipPanel->ClearFillAni(WorkshopOpTip::GP_IntoInventory);
}

void UISkillWorkshop::SwitchInventoryByGamepad(InventoryType type)
{
    const bool entering =
        currentGamepadOpState == Phase::SelectOnMap || currentGamepadOpState == Phase::SelectBasedOnSkillNode;
    // While picking in an inventory, only the other tab counts. With Single shown, LB is ignored
    // and RB shows the components. In Default and during a second pick on the map, both do
    // nothing.
    if (!entering && !(IsPickingInInventory() && CurInventoryType != type))
        return;
    // Has to come before the phase is entered, because PickInInventory reads CurInventoryType.
    ShowInventory(type);
    SetGamepadOpState(entering ? Phase::SelectOnInventory : currentGamepadOpState);
}

void UISkillWorkshop::SwitchBrainByGamepad(int32_t step)
{
    const Phase phase = currentGamepadOpState;
    // Not during a second pick, which may still hold a widget of this brain's map as its first.
    if (phase != Phase::SelectOnMap && phase != Phase::SelectOnInventory && phase != Phase::SelectBasedOnSkillNode)
        return;
    StepBrain(step);
    // A touch selection would point at a widget of the other brain.
    SetMouseOpStateDefault();
    SetGamepadOpState(phase);
}

void UISkillWorkshop::OnSkillWorkShopLS()
{
    const Phase phase = currentGamepadOpState;
    if ((phase == Phase::SelectOnMap || phase == Phase::SelectOnInventory) && BasedOnSkillNodeObj->IsActive())
        SetGamepadOpState(Phase::SelectBasedOnSkillNode);
}

void UISkillWorkshop::OnSkillWorkShopComponent()
{
    // The card stays set after leaving the inventory, so the phase is checked as well.
    if (IsPickingInInventory() && currentSelectComponentOnInventory_Gamepad)
        UINodeComponentDetail::Open(*currentSelectComponentOnInventory_Gamepad->SkillNode);
}

} // namespace Velmora
