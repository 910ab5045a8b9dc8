// The workshop's touch states: what taps and holds select, and what the buttons do with the selection.

#include "nodegraph/BrainNode.h"
#include "ui/Widgets.h"
#include "workshop/editor/UISkillWorkshop.h"
#include "workshop/hints/WorkshopOpTipPanel.h"
#include "workshop/widgets/BrainNodeUnit.h"
#include "workshop/widgets/DisconnectArea.h"
#include "workshop/widgets/MapComponentSelectFrame.h"
#include "workshop/widgets/PointerFloatingNodeUnit.h"

namespace Velmora {

using enum WorkshopOpTip::OpDefine;
using State = UISkillWorkshop::MobileOpState;

namespace {

// How long a map organ is held to select its whole sub-tree.
constexpr float HoldSeconds = 1;

} // namespace

// Wires the buttons that exist once per screen. Recycle, detail and close come in several variants
// that share one operation, so each variant behaves alike. Null entries in the lists are skipped,
// but BasedOnSkillBtn, BasedOnSkillNode and BrainUnit are dereferenced directly and have to be
// bound before this runs.
void UISkillWorkshop::BindButtons()
{
    const auto bind = [this](std::initializer_list<Button*> buttons, void (UISkillWorkshop::*operation)()) {
        for (Button* button : buttons)
            if (button)
                OpManagerExt::AddClickOp(*button, Handler(this, operation));
    };
    bind({RecycleBtn.Get(), MobileRecycleBtn.Get()}, &UISkillWorkshop::ClickRecycleBtn);
    bind({DetailOnBtn.Get(), DetailOffBtn.Get(), MobileDetailOnBtn.Get(), MobileDetailOffBtn.Get()},
         &UISkillWorkshop::ClickDetailBtn);
    bind({CloseBtn.Get(), MobileCloseBtn.Get()}, &UISkillWorkshop::ClickEscape);

    // Captures only `this`, so the icon's callback below can keep its own copy after this function
    // has returned.
    const auto selectBasedOn = [this] { SetMobileOperationState(State::SelectBasedOnSkillNode); };
    OpManagerExt::AddClickOp(*BasedOnSkillBtn, selectBasedOn);
    BasedOnSkillNode->Action_OnClickIconBtn = [selectBasedOn](SkillNodeIcon&) { selectBasedOn(); };
    BrainUnit->Action_OnClickBrainBtn = [this](Velmora::BrainNodeUnit&) { OnClickBrainBtn(); };
}

void UISkillWorkshop::SetSkillNodeUnitEvent(SkillNodeIcon& icon)
{
    // Only the begin callback is handed the organ. The move and end callbacks pass just the
    // pointer position, so whatever is dragged has to be remembered from the beginning.
    icon.SetDragCallBack([this](SkillNodeIcon& dragged) { OnBeginDragSkillNodeUnit(dragged); },
                         [this](SkillNodeIcon&, const PointerEvent& event) { OnDragSkillNodeUnit(event.position); },
                         [this](SkillNodeIcon&, const PointerEvent& event) { OnEndDragSkillNodeUnit(event.position); });
    icon.Action_OnClickIconBtn = [this](SkillNodeIcon& tapped) { OnClickSkillNodeUnit(tapped); };
    icon.Action_OnLongPressed = [this](SkillNodeIcon& held) { OnLongPressedSkillNodeUnit(held); };
    icon.SetLongPress(true, HoldSeconds);
}

void UISkillWorkshop::SetSkillNodeSlotEvent(SkillNodeSlotUnit& slot)
{
    slot.Action_OnClickSlotBtn = [this](SkillNodeSlotUnit& tapped) {
        // The selection is stored before the state changes, because EnterSelection dereferences it
        // at once. For the same reason the reset on the way must leave the CurrentSelect fields
        // alone.
        CurrentSelectSkillNodeSlot = &tapped;
        SetMobileOperationState(State::SelectSkillNodeSlotUnit);
    };
}

// Keeps the organ itself as the selection and not its icon, unlike the taps on the map, which keep
// the widget because the preview and the frame need it.
void UISkillWorkshop::SetInventoryIconEvent(SkillNodeIcon& icon)
{
    icon.SetDragCallBack([this](SkillNodeIcon& dragged) { OnBeginDragSkillNodeIcon(dragged); },
                         [this](SkillNodeIcon&, const PointerEvent& event) { OnDragFromInventory(event.position); },
                         [this](SkillNodeIcon&, const PointerEvent& event) { OnEndDragSkillNodeIcon(event.position); });
    icon.Action_OnClickIconBtn = [this](SkillNodeIcon& tapped) {
        CurrentSelectInventorySkillNode = tapped.SkillNode;
        SetMobileOperationState(State::SelectInventorySkillNodeIcon);
    };
}

void UISkillWorkshop::SetComponentUnitEvent(NodeComponentUnit& card)
{
    using Card = NodeComponentUnit;
    card.SetDragCallBack([this](Card& dragged) { OnBeginDragNodeComponentUnit(dragged); },
                         [this](Card&, const PointerEvent& event) { OnDragFromInventory(event.position); },
                         [this](Card&, const PointerEvent& event) { OnEndDragNodeComponentUnit(event.position); });
    // Splitting acts on the card directly and needs no selection beforehand.
    card.Action_OnClickSplitBtn = [this](Card& split) { SplitNodeComponent(split); };
    card.Action_OnClickUnitBtn = [this](Card& tapped) {
        CurrentSelectComponentSet = tapped.SkillNode;
        SetMobileOperationState(State::SelectInventoryComponentSetUnit);
    };
}

// While a sub-tree is selected, clicks on its root organ change nothing. A click on another organ
// still moves the selection there.
void UISkillWorkshop::OnClickSkillNodeUnit(SkillNodeIcon& icon)
{
    // The finger that held the organ lifts with a click.
    if (CurrentMobileOpState == State::SelectNodeComponent && CurrentSelectMapNodeComponent.Get() == &icon)
        return;
    CurrentSelectMapSkillNode = &icon;
    SetMobileOperationState(State::SelectSkillNodeUnit);
}

// An organ without children has no sub-tree to select. Its hold is ignored, and the click at the
// lift then selects the organ alone.
void UISkillWorkshop::OnLongPressedSkillNodeUnit(SkillNodeIcon& icon)
{
    if (icon.SkillNode->CurChildCount() == 0)
        return;
    CurrentSelectMapNodeComponent = &icon;
    SetMobileOperationState(State::SelectNodeComponent);
}

// The brain has no state of its own: it is highlighted while the state stays Default, so the
// recycle button does nothing for it. The info panel is updated if it is open but is not opened.
void UISkillWorkshop::OnClickBrainBtn()
{
    SetMouseOpStateDefault();
    BrainUnit->SetSelState(NodeSelState::Selected);
    ShowNodeInfoIfActive(BrainNode.Get());
}

// Takes back whatever a selection or a drag put on the screen. The mask 0 still leaves the return
// entry and one detail entry in the bar, since ShowMobileOps adds them.
void UISkillWorkshop::SetMouseOpStateDefault()
{
    CurrentMobileOpState = State::Default;
    PointerFloating->Hide();
    DisconnetcAreaSet->SetActive(false);
    MapComponentSelectFrame->Hide();
    SetNodeMapAndInventoryIconDefault();
    ShowMobileOps(0);
}

void UISkillWorkshop::SetMobileOperationState(State state)
{
    // The old state's highlights, frame and floating widget are cleared before the new ones
    // appear, also when one organ is selected after another in the same state. Only a step from
    // Default to another state skips this, as there is nothing to clear.
    if (state == State::Default || CurrentMobileOpState != State::Default)
        SetMouseOpStateDefault();
    // Has to follow the reset, which sets the state to Default itself.
    CurrentMobileOpState = state;
    EnterSelection(state);
    EnterDrag(state);
}

// Shows the preview and the buttons for a state whose CurrentSelect field is already set. States
// that select nothing fall through to the default case.
void UISkillWorkshop::EnterSelection(State state)
{
    // The `includeChild` passed here decides the value shown, so it has to agree with what
    // ClickRecycleBtn recycles in the same state: one organ from the inventory or the map, but the
    // whole tree for a stored component or a held sub-tree.
    const auto offerRecycling = [this](const SkillNode& node, bool includeChild, int32_t furtherOps = 0) {
        ShowRecycleValue(node, includeChild);
        ShowMobileOps(Mobile_Recycle | furtherOps);
    };
    switch (state) {
    case State::SelectInventorySkillNodeIcon:
        ShowInventoryIconSelect(*CurrentSelectInventorySkillNode, NodeSelState::Selected);
        PreviewLooseOrgan(*CurrentSelectInventorySkillNode);
        offerRecycling(*CurrentSelectInventorySkillNode, false);
        break;
    case State::SelectInventoryComponentSetUnit:
        PreviewStoredComponent(*CurrentSelectComponentSet);
        offerRecycling(*CurrentSelectComponentSet, true);
        break;
    case State::SelectSkillNodeUnit: {
        const SkillNode& node = *CurrentSelectMapSkillNode->SkillNode;
        ShowMapSkillNodeReplaceableByNode(node);
        PreviewMapOrgan(*CurrentSelectMapSkillNode);
        // The group entry appears under the same condition that lets a hold select the sub-tree,
        // so an organ without children offers recycling only.
        offerRecycling(node, false, node.CurChildCount() > 0 ? Mobile_GroupOp : 0);
        break;
    }
    case State::SelectNodeComponent:
        PreviewMapOrgan(*CurrentSelectMapNodeComponent);
        MapComponentSelectFrame->ShowData(*CurrentSelectMapNodeComponent);
        offerRecycling(*CurrentSelectMapNodeComponent->SkillNode, true);
        break;
    case State::SelectSkillNodeSlotUnit:
        PreviewSlot(*CurrentSelectSkillNodeSlot);
        // An empty slot holds nothing to recycle, so no operation is added.
        ShowMobileOps(0);
        break;
    case State::SelectBasedOnSkillNode:
        BasedOnSkillNode->SetSelState(NodeSelState::Selected);
        DeselectBrainFor(NodeSelState::Selected);
        PreviewLooseOrgan(*BasedOnSkillNode->SkillNode);
        ShowMobileOps(0);
        break;
    default: break;
    }
}

// Adds the entries that every state has. With the info panel closed, Mobile_Recycle (bit 20)
// becomes bits 20, 21 and 24: recycle, show detail and return. The panel is looked at only during
// the call, so opening or closing it later needs another call to swap the detail entry.
void UISkillWorkshop::ShowMobileOps(int32_t ops)
{
    WorkshopOpTipPanel->Show(ops | Mobile_Return | (IsInfoShown() ? Mobile_HideDetail : Mobile_ShowDetail));
}

// Acts on the selection that belongs to the current state. In states without a case, such as a
// selected slot, the click has no effect.
void UISkillWorkshop::ClickRecycleBtn()
{
    switch (CurrentMobileOpState) {
    case State::SelectInventorySkillNodeIcon: return RecycleSkillNodeInInventory(*CurrentSelectInventorySkillNode);
    case State::SelectInventoryComponentSetUnit:
        return RecycleSkillNodeInComponentInventory(*CurrentSelectComponentSet);
    case State::SelectSkillNodeUnit: return RecycleSkillNodeOnMap(*CurrentSelectMapSkillNode, false);
    case State::SelectNodeComponent: return RecycleSkillNodeOnMap(*CurrentSelectMapNodeComponent, true);
    default: break;
    }
}

// An open panel is closed whatever is selected. Otherwise the selection is shown through
// ShowNodeInfoAndRefreshOps, because ShowNodeInfoIfActive would do nothing while the panel is
// closed.
void UISkillWorkshop::ClickDetailBtn()
{
    if (IsInfoShown())
        return HideNodeInfo();
    switch (CurrentMobileOpState) {
    case State::Default: return ShowNodeInfoAndRefreshOps(nullptr);
    case State::SelectInventorySkillNodeIcon: return ShowNodeInfoAndRefreshOps(CurrentSelectInventorySkillNode.Get());
    case State::SelectInventoryComponentSetUnit: return ShowNodeInfoAndRefreshOps(CurrentSelectComponentSet.Get());
    case State::SelectSkillNodeUnit: return ShowNodeInfoAndRefreshOps(CurrentSelectMapSkillNode->SkillNode.Get());
    case State::SelectSkillNodeSlotUnit:
        // The slot is empty, so the panel describes the organ or brain that the slot hangs from.
        return ShowNodeInfoAndRefreshOps(CurrentSelectSkillNodeSlot->EmptyNode->ParentNode());
    case State::SelectBasedOnSkillNode: return ShowNodeInfoAndRefreshOps(BasedOnSkillNode->SkillNode.Get());
    default: break;
    }
}

} // namespace Velmora
