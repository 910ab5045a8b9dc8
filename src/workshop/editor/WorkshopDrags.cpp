// Dragging organs and components in the workshop. The feedback looks only at the front hit under the finger, whereas
// a drop looks through all of them. EventSystem lets one finger drag at a time.

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/pointer/Raycast.h"
#include "workshop/editor/UISkillWorkshop.h"
#include "workshop/map/NodeFit.h"
#include "workshop/widgets/DisconnectArea.h"
#include "workshop/widgets/MapComponentSelectFrame.h"
#include "workshop/widgets/PointerFloatingNodeUnit.h"

namespace Velmora {

using State = UISkillWorkshop::MobileOpState;

namespace {

// The pixels along the right and the top edge in which a drag pans the map.
constexpr float EdgeWidth = 2;

// What a hit belongs to; at most one is set.
struct DropTarget {
    DisconnectArea* area = nullptr;
    SkillNodeSlotUnit* slot = nullptr;
    SkillNodeIcon* organ = nullptr;

    // Sorts one hit by the widget it lies in. An icon counts as an organ only in MainMap mode, so
    // an icon drawn elsewhere, such as one on an inventory page, can't be replaced by dropping on
    // it.
    static DropTarget Of(const SceneObject& hit)
    {
        SkillNodeIcon* icon = hit.GetInParents<SkillNodeIcon>();
        return {hit.GetInParents<DisconnectArea>(), hit.GetInParents<SkillNodeSlotUnit>(),
                icon && icon->CurMode == SkillNodeIcon::Mode::MainMap ? icon : nullptr};
    }
};

// Tells two cases apart: nullopt when the ray hits nothing, and an empty DropTarget when the front
// hit belongs to no target. The drag handlers leave the feedback as it was for the first and reset
// it for the second.
std::optional<DropTarget> HoveredAt(Vector2 pointer)
{
    const std::vector<SceneObject*> hits = RaycastInterface(pointer);
    return hits.empty() ? std::nullopt : std::optional(DropTarget::Of(*hits.front()));
}

// Skips hits that belong to no target, so something lying in front of a slot doesn't swallow the
// drop. An empty result means that the finger was let go over nothing useful, and the drag then
// ends without an edit.
DropTarget DroppedAt(Vector2 pointer)
{
    for (const SceneObject* hit : RaycastInterface(pointer))
        if (const DropTarget target = DropTarget::Of(*hit); target.area || target.slot || target.organ)
            return target;
    return {};
}

DraggingReplaceState Verdict(bool permitted)
{
    return permitted ? DraggingReplaceState::Permit : DraggingReplaceState::Forbid;
}

// Towards the middle of the screen from the edge that the coordinate touches; 0 between the edges.
float AwayFromEdge(float pixel, int size)
{
    // The far edge needs a margin because pixels count from 0 and may never reach the size. On a
    // width of 1920, 1918 gives -1, 1917 gives 0 and 0 gives 1.
    if (pixel >= static_cast<float>(size) - EdgeWidth)
        return -1;
    return pixel <= 0 ? 1 : 0;
}

} // namespace

// Draws the feedback with which a drag starts. The matching CurrentDrag member must be filled
// before this runs. For the two map states CurrentMobileOpState must already equal `state` too,
// because DraggedMapIcon chooses by the member and not by the parameter.
void UISkillWorkshop::EnterDrag(State state)
{
    switch (state) {
    case State::DragInventorySkillNodeIcon:
        PreviewLooseOrgan(*CurrentDragInventorySkillNode);
        // OnDragFromInventory takes the dragged organ from PointerFloating for both kinds of
        // inventory drag, so the floating unit must be filled here before the first move.
        PointerFloating->ShowData(*CurrentDragInventorySkillNode, true);
        break;
    case State::DragInventoryComponentSetUnit:
        PreviewStoredComponent(*CurrentDragInventoryComponentSet->SkillNode);
        PointerFloating->ShowData(*CurrentDragInventoryComponentSet->SkillNode, false);
        break;
    case State::DragSkillNodeUnit:
    case State::DragSkillNodeComponentSet: {
        const bool alone = state == State::DragSkillNodeUnit;
        SkillNodeIcon& icon = DraggedMapIcon();
        SkillNode& node = *icon.SkillNode;
        ShowMapSkillNodeSelect(&icon, NodeSelState::Selected);
        PointerFloating->ShowData(node, alone);
        ShowDisconnectAreas(alone);
        ShowAvailableSlotToMapNode(node);
        if (alone) {
            ShowMapSkillNodeReplaceableByNode(node);
            ShowNodeInfoIfActive(&node);
        } else {
            ShowMapSkillNodeReplaceableByComponent(node);
            MapComponentSelectFrame->ShowData(icon);
        }
        break;
    }
    default: break;
    }
}

// A single organ gets one area to drop on, a component two. With two, the area chosen decides in
// OnEndDragSkillNodeUnit whether the component falls apart or stays together.
void UISkillWorkshop::ShowDisconnectAreas(bool onlyUnit)
{
    DisconnetcAreaSet->SetActive(true);
    DisconnectOnlyUnitArea->SetShow(onlyUnit);
    DisconnectUnitArea->SetShow(!onlyUnit);
    DisconnectComponentArea->SetShow(!onlyUnit);
}

// Only a preview: any result but Success shows Forbid, yet the drop doesn't consult it and asks
// SkillNodeManager afresh. `allowReplace` is true for organs dragged on the map and false for
// those from an inventory.
void UISkillWorkshop::HoverSlot(SkillNodeSlotUnit& slot, const SkillNode& dragged, bool allowReplace)
{
    MarkSlot(&slot, NodeSelState::PositionSelected);
    const ConnectCheck check = NodeFit::CheckSlot(dragged, *slot.EmptyNode, allowReplace);
    PointerFloating->SetDraggingReplaceState(Verdict(check == ConnectCheck::Success));
}

// --- From an inventory

void UISkillWorkshop::OnBeginDragSkillNodeIcon(SkillNodeIcon& icon)
{
    // Must be set before the state changes, since EnterDrag dereferences it.
    CurrentDragInventorySkillNode = icon.SkillNode;
    SetMobileOperationState(State::DragInventorySkillNodeIcon);
    ShowInventoryIconSelect(*icon.SkillNode, NodeSelState::Selected);
}

void UISkillWorkshop::OnBeginDragNodeComponentUnit(NodeComponentUnit& card)
{
    CurrentDragInventoryComponentSet = &card;
    SetMobileOperationState(State::DragInventoryComponentSetUnit);
}

void UISkillWorkshop::OnDragFromInventory(Vector2 pointer)
{
    if (CurrentMobileOpState != State::DragInventorySkillNodeIcon &&
        CurrentMobileOpState != State::DragInventoryComponentSetUnit)
        return;
    const std::optional<DropTarget> target = HoveredAt(pointer);
    if (!target)
        return;

    const SkillNode& dragged = *PointerFloating->SkillNode;
    MarkIcon(target->organ, NodeSelState::PositionSelected);
    MarkSlot(nullptr, NodeSelState::Default);
    if (target->organ) {
        // Any fit but None will do. No test for a parent conflict is needed, because an organ from
        // an inventory has no place on the map and so can't be above the hovered one.
        const CompatibleState fit = NodeFit::InPlaceOf(dragged, *target->organ->SkillNode);
        PointerFloating->SetDraggingReplaceState(Verdict(fit != CompatibleState::None));
    } else if (target->slot) {
        HoverSlot(*target->slot, dragged, false);
    } else {
        PointerFloating->SetDraggingReplaceState(DraggingReplaceState::Default);
    }
}

void UISkillWorkshop::OnEndDragSkillNodeIcon(Vector2 pointer)
{
    if (CurrentMobileOpState != State::DragInventorySkillNodeIcon)
        return;
    const DropTarget target = DroppedAt(pointer);
    if (target.slot)
        ConnectFromInventory(*CurrentDragInventorySkillNode, *target.slot);
    else if (target.organ)
        ReplaceSkillNodeFromInventoryNodeUnit(*CurrentDragInventorySkillNode, *target.organ);
    // Runs whatever the edit returned, so a refused drop and a drop on nothing both end the drag.
    SetMouseOpStateDefault();
}

void UISkillWorkshop::OnEndDragNodeComponentUnit(Vector2 pointer)
{
    if (CurrentMobileOpState != State::DragInventoryComponentSetUnit)
        return;
    const DropTarget target = DroppedAt(pointer);
    if (target.slot)
        ConnectFromComponentInventory(*CurrentDragInventoryComponentSet, *target.slot);
    else if (target.organ)
        ReplaceSkillNodeFromInventoryComponentSet(*CurrentDragInventoryComponentSet, *target.organ);
    SetMouseOpStateDefault();
}

// --- On the map

bool UISkillWorkshop::IsDraggingOnMap() const
{
    return CurrentMobileOpState == State::DragSkillNodeUnit || CurrentMobileOpState == State::DragSkillNodeComponentSet;
}

// Call this only while IsDraggingOnMap holds. Any state but DragSkillNodeUnit falls through to the
// component's reference, which may be empty or left from an earlier drag.
SkillNodeIcon& UISkillWorkshop::DraggedMapIcon() const
{
    return CurrentMobileOpState == State::DragSkillNodeUnit ? *CurrentDragMapSkillNode
                                                            : *CurrentDragMapSkillNodeComponent;
}

void UISkillWorkshop::OnBeginDragSkillNodeUnit(SkillNodeIcon& icon)
{
    if (CurrentMobileOpState == State::SelectNodeComponent &&
        SkillNodeEx::IsParent(*CurrentSelectMapNodeComponent->SkillNode, *icon.SkillNode, true)) {
        // The dragged icon becomes that of the component's root, even if the finger took hold of
        // an organ further down. With A selected as a component and the drag begun on C below it,
        // A is what gets previewed and dropped.
        CurrentDragMapSkillNodeComponent = CurrentSelectMapNodeComponent;
        SetMobileOperationState(State::DragSkillNodeComponentSet);
    } else {
        CurrentDragMapSkillNode = &icon;
        SetMobileOperationState(State::DragSkillNodeUnit);
    }
}

void UISkillWorkshop::OnDragSkillNodeUnit(Vector2 pointer)
{
    const std::optional<DropTarget> target = IsDraggingOnMap() ? HoveredAt(pointer) : std::nullopt;
    if (!target)
        return;
    // Every area is updated on each move, so the one that the finger has left loses its highlight;
    // over no area, all three are off.
    for (DisconnectArea* area : {DisconnectOnlyUnitArea.Get(), DisconnectUnitArea.Get(), DisconnectComponentArea.Get()})
        area->UpdateHighlight(area == target->area);

    SkillNodeIcon& origin = DraggedMapIcon();
    const SkillNode& dragged = *origin.SkillNode;
    MarkIcon(target->organ, NodeSelState::PositionSelected);
    MarkSlot(nullptr, NodeSelState::Default);
    // Has to follow MarkIcon, which gives the origin PositionSelected while the finger is still
    // over it. The origin should look selected for the whole drag.
    origin.SetSelState(NodeSelState::Selected);
    // Hovering the origin itself is no replacement. As a hit belongs to one target at most, it
    // ends in the last branch and shows the Default state.
    if (target->organ && target->organ != &origin) {
        const SkillNode& hovered = *target->organ->SkillNode;
        const CompatibleState fit = NodeFit::InPlaceOf(dragged, hovered);
        // Only a Front fit can conflict: it is refused when the dragged organ is a parent of the
        // hovered one. Other fits pass without this test.
        const bool conflict = fit == CompatibleState::Front && SkillNodeEx::IsParent(dragged, hovered, false);
        PointerFloating->SetDraggingReplaceState(Verdict(fit != CompatibleState::None && !conflict));
    } else if (target->slot) {
        HoverSlot(*target->slot, dragged, true);
    } else {
        PointerFloating->SetDraggingReplaceState(DraggingReplaceState::Default);
    }
}

void UISkillWorkshop::OnEndDragSkillNodeUnit(Vector2 pointer)
{
    if (!IsDraggingOnMap())
        return;
    SkillNodeIcon& origin = DraggedMapIcon();
    const DropTarget target = DroppedAt(pointer);
    if (target.area)
        DisconnectSkillNode(origin, target.area->Type() == DisconnectType::Unit);
    else if (target.slot)
        ChangeConnectFromMapToSlot(origin, *target.slot);
    else if (target.organ && target.organ != &origin)
        ReplaceSkillNodeFromMap(origin, *target.organ);
    // Must come last: ChangeConnectFromMapToSlot and ReplaceSkillNodeFromMap return at once unless
    // a map drag is on, and they read the state to tell an organ from a component. By now a redraw
    // may have given `origin` to another organ, so don't read it here.
    SetMouseOpStateDefault();
}

// The map moves against the finger to uncover what lies beyond the edge. On a screen 1920 wide, a
// finger at x = 1919 and halfway up gives (-1, 0), so the map slides left. The frame time keeps
// the speed the same at any frame rate.
void UISkillWorkshop::PanAtScreenEdge()
{
    const Vector2 finger = Input::I().PrimaryTouch().position;
    const Vector2 direction{AwayFromEdge(finger.x, Screen::Width()), AwayFromEdge(finger.y, Screen::Height())};
    if (direction == Vector2::Zero)
        return;
    MoveMapAnchoredPosition(direction * gamepadMoveSpeed * Time::Delta());
    SelectUnderCursor();
}

} // namespace Velmora
