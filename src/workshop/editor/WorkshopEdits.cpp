// The workshop's edits: each asks SkillNodeManager and shows the result. After a redraw the map is moved so that the
// edited place stays where the player acted, although the layout around it has changed.

#include "nodegraph/SkillNodeManager.h"
#include "progress/Player.h"
#include "screens/tutorial/UITutorial.h"
#include "skills/damage/ParameterCal.h"
#include "ui/Widgets.h"
#include "ui/audio/SoundManager.h"
#include "ui/icons/BrainPageIcon.h"
#include "workshop/editor/UISkillWorkshop.h"

namespace Velmora {
namespace {

constexpr int32_t AttenuationTutorial = 7;

void ShowIncompatibleTip()
{
    UIExt::ShowGeneralTip(Localize("器官不兼容提示"));
}

} // namespace

// Copies all that is needed of the slot, because the redraw after an edit may give the widget to
// another port. Take it before the edit.
UISkillWorkshop::Port UISkillWorkshop::PortOf(const SkillNodeSlotUnit& slot)
{
    return {slot.EmptyNode->ParentNode(), slot.EmptyNode->ChildIndex, slot.Rect->AnchoredPosition()};
}

// The place that an organ fills, as its parent's child index. The organ must have a parent, and it
// must still be connected: once it is cut off, neither the parent nor the index can be found.
UISkillWorkshop::Port UISkillWorkshop::PortOf(const SkillNodeIcon& unit)
{
    SkillNode& parent = Require(unit.SkillNode->ParentNode());
    return {&parent, IndexOf(parent.ChildNodes, unit.SkillNode), unit.Rect->AnchoredPosition()};
}

bool UISkillWorkshop::ConnectFromInventory(SkillNode& dragged, SkillNodeSlotUnit& slot)
{
    const Port port = PortOf(slot);
    const ConnectCheck result =
        SkillNodeManager::I().ConnectFromInventory(Player::I(), *port.parent, dragged, port.index);
    // Only these two results bring this toast. FinishConnect reports ChildCountLimit, and any
    // other refusal passes without a message.
    if (result == ConnectCheck::SameNodeType || result == ConnectCheck::ErrorInterface)
        ShowIncompatibleTip();
    if (!FinishConnect(result, dragged, port.position))
        return false;
    // Measured after the connection, so that the new organ counts. The parent comes from `port`
    // because the slot widget may have been handed out anew by the redraw.
    if (ParameterCal::GetSkillNodeAttenuation(port.parent.Get(), &Player::I()) < 0)
        UITutorial::AutoShowUI(AttenuationTutorial);
    return true;
}

bool UISkillWorkshop::ConnectFromComponentInventory(NodeComponentUnit& card, SkillNodeSlotUnit& slot)
{
    const Port port = PortOf(slot);
    // Bound before the edit, because the redraw may fill the card with another component while the
    // root is still needed to find its icon.
    SkillNode& root = *card.SkillNode;
    const ConnectCheck result =
        SkillNodeManager::I().ConnectFromComponentInventory(Player::I(), *port.parent, root, port.index);
    if (result == ConnectCheck::ErrorInterface)
        ShowIncompatibleTip();
    return FinishConnect(result, root, port.position);
}

// Does nothing outside a map drag, since the state alone says whether the organ moves by itself or
// with its component. Of the refusals only ChildCountLimit is reported, through FinishConnect.
void UISkillWorkshop::ChangeConnectFromMapToSlot(SkillNodeIcon& unit, SkillNodeSlotUnit& slot)
{
    if (!IsDraggingOnMap())
        return;
    SkillNodeManager& manager = SkillNodeManager::I();
    SkillNode& node = *unit.SkillNode;
    const ConnectCheck result =
        CurrentMobileOpState == MobileOpState::DragSkillNodeComponentSet
            ? manager.ChangeConnectFromMapNodeComponentToSlot(Player::I(), node, *slot.EmptyNode)
            : manager.ChangeConnectFromMapSkillNodeToSlot(Player::I(), node, *slot.EmptyNode);
    // The slot's position is read here, before FinishConnect redraws the map, and so belongs to
    // the layout that the player saw.
    FinishConnect(result, node, slot.Rect->AnchoredPosition());
}

bool UISkillWorkshop::ReplaceSkillNodeFromInventoryNodeUnit(SkillNode& dragged, SkillNodeIcon& target)
{
    // Filled by the manager with a key for the reason of a refusal, which FinishReplace turns into
    // a toast.
    std::string fail;
    const bool replaced =
        SkillNodeManager::I().ReplaceSkillNodeFromInventoryNode(Player::I(), dragged, *target.SkillNode, fail);
    return FinishReplace(replaced, fail, dragged, target.Rect->AnchoredPosition());
}

bool UISkillWorkshop::ReplaceSkillNodeFromInventoryComponentSet(NodeComponentUnit& card, SkillNodeIcon& target)
{
    SkillNode& root = *card.SkillNode;
    std::string fail;
    const bool replaced =
        SkillNodeManager::I().ReplaceSkillNodeFromInventoryComponentSet(Player::I(), root, *target.SkillNode, fail);
    return FinishReplace(replaced, fail, root, target.Rect->AnchoredPosition());
}

void UISkillWorkshop::ReplaceSkillNodeFromMap(SkillNodeIcon& unit, SkillNodeIcon& target)
{
    if (!IsDraggingOnMap())
        return;
    SkillNodeManager& manager = SkillNodeManager::I();
    SkillNode& node = *unit.SkillNode;
    std::string fail;
    // The drag state picks the call, so it must not be reset before this point.
    const bool replaced = CurrentMobileOpState == MobileOpState::DragSkillNodeComponentSet
                              ? manager.ReplaceSkillNodeFromMapNodeComponent(Player::I(), node, *target.SkillNode, fail)
                              : manager.ReplaceSkillNodeFromMapSkillNode(Player::I(), node, *target.SkillNode, fail);
    FinishReplace(replaced, fail, node, target.Rect->AnchoredPosition());
}

void UISkillWorkshop::DisconnectSkillNode(SkillNodeIcon& unit, bool includeInside)
{
    // Taken first, because disconnecting removes the organ from the parent's children, where
    // PortOf looks it up.
    const Port port = PortOf(unit);
    SkillNodeManager::I().DisconnectSkillNode(Player::I(), *unit.SkillNode, includeInside);
    ShowFreed(port);
    RefreshNodeInfoIfActive();
}

void UISkillWorkshop::RecycleSkillNodeOnMap(SkillNodeIcon& unit, bool includeChild)
{
    const Port port = PortOf(unit);
    // Counted before recycling, while the organ and what hangs below it are still in place. The
    // same `includeChild` goes to both calls, so the number shown covers what is recycled.
    const int32_t cells = SkillNodeEx::RecycleCellNum(*unit.SkillNode, Player::I(), includeChild);
    SkillNodeManager::I().RecycleConnectedSkillNode(Player::I(), *unit.SkillNode, includeChild);
    ShowRecycleCellNum(cells);
    ShowFreed(port);
}

void UISkillWorkshop::RecycleSkillNodeInInventory(SkillNode& node)
{
    const int32_t cells = SkillNodeEx::RecycleCellNum(node, Player::I(), false);
    SkillNodeManager::I().RecycleSkillNodeInInventory(Player::I(), node);
    ShowRecycleCellNum(cells);
    ShowInventoryEdited();
}

void UISkillWorkshop::RecycleSkillNodeInComponentInventory(SkillNode& root)
{
    // A stored component is recycled whole, so its children count too; a loose organ passes false.
    const int32_t cells = SkillNodeEx::RecycleCellNum(root, Player::I(), true);
    SkillNodeManager::I().RecycleSkillNodeInComponentInventory(Player::I(), root);
    ShowRecycleCellNum(cells);
    ShowInventoryEdited();
}

void UISkillWorkshop::SplitNodeComponent(NodeComponentUnit& card)
{
    SkillNodeManager::I().SplitNodeComponent(Player::I(), *card.SkillNode);
    ShowInventoryEdited();
}

// Shared end of every connect. It returns true only for Success; toasts for a wrong type or
// interface are left to the callers, as they differ in which results they report.
bool UISkillWorkshop::FinishConnect(ConnectCheck result, SkillNode& placed, Vector2 position)
{
    if (result == ConnectCheck::Success)
        ShowPlaced(placed, position);
    else if (result == ConnectCheck::ChildCountLimit)
        ShowCountLimit();
    return result == ConnectCheck::Success;
}

// The keys must match the manager's spelling exactly. An unknown or empty one shows no toast, and
// the caller still gets false.
bool UISkillWorkshop::FinishReplace(bool replaced, const std::string& fail, SkillNode& placed, Vector2 position)
{
    if (replaced)
        ShowPlaced(placed, position);
    else if (fail == "notcompatible")
        ShowIncompatibleTip();
    else if (fail == "parentconflict")
        UIExt::ShowGeneralTip(Localize("父子级关系冲突提示"));
    else if (fail == "childcountlimit")
        ShowCountLimit();
    return replaced;
}

void UISkillWorkshop::ShowPlaced(SkillNode& placed, Vector2 position)
{
    // The redraw comes first because the icon must be looked up, and its position read, in the new
    // layout.
    ShowUIInternal();
    if (SkillNodeIcon* icon = IconOf(&placed)) {
        // Shifts the map by the difference between the old and the new place. If the target was at
        // (100, 50) and the organ is now drawn at (160, 50), the map moves by (-60, 0) and the
        // organ appears where the player dropped it.
        MoveMapAnchoredPosition(position - icon->Rect->AnchoredPosition());
        icon->PlayPlaced();
    }
    RefreshNodeInfoIfActive();
    PlayOpSE();
}

// Finds the freed port again by parent and index, since its slot is a new widget after the redraw.
// If no slot is drawn there, the map stays where the redraw put it.
void UISkillWorkshop::ShowFreed(const Port& port)
{
    ShowUIInternal();
    if (SkillNodeSlotUnit* slot = SlotOf(port.parent.Get(), port.index))
        MoveMapAnchoredPosition(port.position - slot->Rect->AnchoredPosition());
}

// For edits that leave the map's graph alone, so only the inventory is drawn again. On touch the
// selection is dropped as well, because it may still hold the organ that was just recycled or the
// component that was split.
void UISkillWorkshop::ShowInventoryEdited()
{
    ShowCurrentInventory();
    RefreshCurrentPage();
    if (CurInputMode == InputMode::Mobile)
        SetMouseOpStateDefault();
}

void UISkillWorkshop::ShowCountLimit()
{
    UIExt::ShowGeneralTip(Localize("超出节点数量限制提示"));
    BrainPageIcons.at(SkillIndex)->PlayLimitAni();
}

void UISkillWorkshop::ShowRecycleCellNum(int32_t cells)
{
    // Hiding it first restarts the animation.
    RecycleAni->Owner().SetActive(false);
    RecycleAni->Owner().SetActive(true);
    RecycleAniNumText->SetText(std::to_string(cells));
}

void UISkillWorkshop::PlayOpSE()
{
    SoundManager::I().PlaySE("organload", false);
}

} // namespace Velmora
