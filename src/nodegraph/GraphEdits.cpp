/*
 * Connects, disconnects, moves, replaces and swaps the nodes of a skill graph. The connecting and
 * replacing edits ask the rules in SkillNodeEx first, then change both sides of a link through the
 * DataSide calls, and move freed or used nodes between the player's two inventories. A childless
 * node belongs in the node inventory, a node with children in the component inventory. A refused
 * edit leaves graph and inventories as they were, because the checks come before the first change.
 */
#include "nodegraph/SkillNodeManager.h"

#include "data/rows/NodeRows.h"
#include "progress/Player.h"
#include "shell/EventHub.h"

namespace Velmora {
namespace {

// A slot, remembered while its node is taken out.
struct Place {
    // Needs a connected node, as a root has no slot to remember. It must be built before the node
    // is cut, while the parent's list still holds it.
    explicit Place(const SkillNode& node) : parent(Require(node.ParentNode())), index(IndexOf(parent.ChildNodes, &node))
    {
    }

    SkillNode& parent;
    int32_t index;
};

bool Refuse(std::string& fail, const char* reason)
{
    fail = reason;
    return false;
}

} // namespace

// The parent is set first because the brain and the depth are found through it in
// AttachParentNode. Nothing is checked here, so callers must know that the slot is free and the
// types match.
void SkillNodeManager::DataSideConnectSkillNode(SkillNode& parent, SkillNode& child, int32_t index)
{
    child.SetParentNode(&parent);
    parent.SetChildNode(child, index);
    child.AttachParentNode(parent);
    parent.AttachChildNode(child);
}

void SkillNodeManager::DataSideDisconnectWithParent(SkillNode& node)
{
    if (!node.ParentNode())
        return;
    const auto [parent, index] = Place(node);
    // Listeners are told while the link still stands on both sides.
    EventHub::I().NotifyOnBeforeDisConnectFormParentNode(node);
    // A fresh empty node takes the slot, so the parent keeps its number of slots and the other
    // children keep their indices.
    parent.SetChildNode(*Make<EmptyNode>(parent, SkillNodeEx::GetCanConnect(parent.Row().node_big_type), index), index);
    parent.DetachFromChildNode(node);
    node.SetParentNode(nullptr);
    // Runs last, when the node is already cut off, and takes the brain connection from the node
    // and everything below it.
    node.DetachFromParentNode(parent);
}

void SkillNodeManager::DataSideDisconnectWithChildren(SkillNode& node)
{
    // Children() returns a copy, so the slots can be emptied during the loop.
    for (const Ref<SkillNode>& child : node.Children())
        DataSideDisconnectWithParent(*child);
}

ConnectCheck SkillNodeManager::ConnectBySystem(SkillNode& parent, SkillNode& child, int32_t index)
{
    // Without allowReplace, a child that has a parent and a slot that is taken are both refused.
    const ConnectCheck code = SkillNodeEx::CanConnect(parent, child, index, false);
    if (code == ConnectCheck::Success)
        DataSideConnectSkillNode(parent, child, index);
    return code;
}

ConnectCheck SkillNodeManager::ConnectSkillNode(SkillNode& parent, SkillNode& child, int32_t index)
{
    const ConnectCheck code = ConnectBySystem(parent, child, index);
    if (code == ConnectCheck::Success)
        EventHub::I().NotifyConnectSuccess(parent, child, index);
    return code;
}

ConnectCheck SkillNodeManager::ConnectFromInventory(Player& player, SkillNode& parent, SkillNode& child, int32_t index)
{
    // The child leaves the inventory only after it has been linked, so on a refusal the player
    // keeps it.
    const ConnectCheck code = ConnectSkillNode(parent, child, index);
    if (code == ConnectCheck::Success) {
        player.RemoveSkillNodeInventory(child);
        EventHub::I().NotifyInventoryRemove(child);
    }
    return code;
}

ConnectCheck SkillNodeManager::ConnectFromComponentInventory(Player& player, SkillNode& parent, SkillNode& head,
                                                             int32_t index)
{
    const ConnectCheck code = ConnectSkillNode(parent, head, index);
    if (code == ConnectCheck::Success) {
        player.RemoveSkillNodeComponentInventory(head);
        EventHub::I().NotifyComponentInventoryRemove(head);
    }
    return code;
}

// With includeInside the nodes below are taken out one by one; otherwise they stay attached and go
// along. For a node with two leaf children, true stores three single nodes and false stores one
// component.
void SkillNodeManager::DisconnectSkillNode(Player& player, SkillNode& node, bool includeInside)
{
    if (!node.ParentNode() || SkillNodeEx::IsEmpty(&node))
        return;
    DataSideDisconnectWithParent(node);
    if (includeInside)
        for (const Ref<SkillNode>& child : node.Children())
            DisconnectSkillNode(player, *child, true);

    // Counted after the loop above, so a node that includeInside has emptied is stored as a single
    // one.
    if (node.CurChildCount() == 0) {
        player.GetSkillNodeInventory(node);
        EventHub::I().NotifyNodeInventoryAdd(node);
    } else {
        player.GetSkillNodeComponentInventory(node);
        EventHub::I().NotifyComponentInventoryAdd(node);
    }
}

void SkillNodeManager::StoreChildren(Player& player, SkillNode& node)
{
    // Each child keeps its own subtree: a leaf is stored as a single node, a branch as a
    // component.
    for (const Ref<SkillNode>& child : node.Children())
        DisconnectSkillNode(player, *child, false);
}

void SkillNodeManager::SplitNodeComponent(Player& player, SkillNode& head)
{
    player.RemoveSkillNodeComponentInventory(head);
    for (const Ref<SkillNode>& child : head.Children())
        DisconnectSkillNode(player, *child, true);
    // By now the head has no children left, so it returns as a single node.
    player.GetSkillNodeInventory(head);
}

ConnectCheck SkillNodeManager::ChangeConnectFromMapSkillNodeToSlot(Player& player, SkillNode& node, EmptyNode& slot)
{
    SkillNode& parent = Require(slot.ParentNode());
    // The node is already linked, so allowReplace must be true here. The ring test still refuses a
    // slot that lies below the node itself.
    const ConnectCheck code = SkillNodeEx::CanConnect(parent, node, slot.ChildIndex, true);
    if (code == ConnectCheck::Success) {
        DataSideDisconnectWithParent(node);
        StoreChildren(player, node);
        DataSideConnectSkillNode(parent, node, slot.ChildIndex);
    }
    return code;
}

// Moves the node with everything below it, so no inventory changes, unlike the single move above.
ConnectCheck SkillNodeManager::ChangeConnectFromMapNodeComponentToSlot(Player&, SkillNode& node, EmptyNode& slot)
{
    SkillNode& parent = Require(slot.ParentNode());
    const ConnectCheck code = SkillNodeEx::CanConnect(parent, node, slot.ChildIndex, true);
    if (code == ConnectCheck::Success) {
        DataSideDisconnectWithParent(node);
        DataSideConnectSkillNode(parent, node, slot.ChildIndex);
    }
    return code;
}

// Fills the slots from 0 without gaps, so children that came from slots 0 and 2 land in 0 and 1.
// There is no check: the parent must have enough free slots and accept the types.
void SkillNodeManager::ConnectPacked(SkillNode& parent, const std::vector<Ref<SkillNode>>& children)
{
    for (int32_t slot = 0; slot < SizeOf(children); ++slot)
        DataSideConnectSkillNode(parent, *children[slot], slot);
}

bool SkillNodeManager::ReplaceSkillNodeFromInventoryNode(Player& player, SkillNode& node, SkillNode& target,
                                                         std::string& fail)
{
    fail.clear();
    const ReplaceableCheck check = SkillNodeEx::SkillNodeCanReplace(node, target);
    if (check == ReplaceableCheck::None)
        return Refuse(fail, "notcompatible");

    const Place place(target);
    if (check == ReplaceableCheck::ReplacedToInventory) {
        // The children go first, so that the target is stored as a single node and not as a
        // component.
        StoreChildren(player, target);
        DisconnectSkillNode(player, target, false);
        DataSideConnectSkillNode(place.parent, node, place.index);
        player.RemoveSkillNodeInventory(node);
        return true;
    }

    // The list must be taken before the children are cut, because Children() is empty afterwards.
    const std::vector<Ref<SkillNode>> children = target.Children();
    DataSideDisconnectWithParent(target);
    DataSideDisconnectWithChildren(target);
    DataSideConnectSkillNode(place.parent, node, place.index);
    player.RemoveSkillNodeInventory(node);
    player.GetSkillNodeInventory(target);
    ConnectPacked(node, children);
    return true;
}

// The replaced node goes to an inventory with its whole subtree, and the head brings its own
// children instead of taking over the old ones.
bool SkillNodeManager::ReplaceSkillNodeFromInventoryComponentSet(Player& player, SkillNode& head, SkillNode& replaced,
                                                                 std::string& fail)
{
    fail.clear();
    if (SkillNodeEx::SkillNodeComponentCanReplace(head, replaced) == ReplaceableCheck::None)
        return Refuse(fail, "notcompatible");

    const Place place(replaced);
    DisconnectSkillNode(player, replaced, false);
    DataSideConnectSkillNode(place.parent, head, place.index);
    player.RemoveSkillNodeComponentInventory(head);
    return true;
}

// Each node takes over the other's place and children. Take target > T > node: T is cut from the
// target, the node gets the target's place with T below it, and the target gets the node's old
// slot in T.
void SkillNodeManager::SwapNodes(SkillNode& node, SkillNode& target)
{
    // The node's place is read only after the target is out, because it may be below the target; both are of one
    // layer, so it is never a child of it.
    const Place targetPlace(target);
    DataSideDisconnectWithParent(target);
    const std::vector<Ref<SkillNode>> targetChildren = target.Children();
    DataSideDisconnectWithChildren(target);

    const Place nodePlace(node);
    DataSideDisconnectWithParent(node);
    const std::vector<Ref<SkillNode>> nodeChildren = node.Children();
    DataSideDisconnectWithChildren(node);

    DataSideConnectSkillNode(targetPlace.parent, node, targetPlace.index);
    ConnectPacked(node, targetChildren);
    DataSideConnectSkillNode(nodePlace.parent, target, nodePlace.index);
    ConnectPacked(target, nodeChildren);
}

bool SkillNodeManager::ReplaceSkillNodeFromMapSkillNode(Player& player, SkillNode& node, SkillNode& target,
                                                        std::string& fail)
{
    fail.clear();
    const ReplaceableCheck check = SkillNodeEx::SkillNodeCanReplace(node, target);
    if (check == ReplaceableCheck::None)
        return Refuse(fail, "notcompatible");
    if (check == ReplaceableCheck::TotallyReplaced) {
        SwapNodes(node, target);
        return true;
    }
    // Below, the node's children go to the inventories. A target among its descendants would have
    // its parent stored away with them, so there would be no place left in the graph.
    if (SkillNodeEx::IsParent(node, target, false))
        return Refuse(fail, "parentconflict");

    const Place place(target);
    // The node comes out first, because it may be below the target and would then be stored with
    // the target's children.
    DataSideDisconnectWithParent(node);
    StoreChildren(player, target);
    DisconnectSkillNode(player, target, false);
    StoreChildren(player, node);
    DataSideConnectSkillNode(place.parent, node, place.index);
    return true;
}

bool SkillNodeManager::ReplaceSkillNodeFromMapNodeComponent(Player& player, SkillNode& node, SkillNode& replaced,
                                                            std::string& fail)
{
    fail.clear();
    // A node cannot move into a slot of its own subtree without closing a ring.
    if (SkillNodeEx::IsParent(node, replaced, false))
        return Refuse(fail, "parentconflict");
    const ReplaceableCheck check = SkillNodeEx::SkillNodeComponentCanReplace(node, replaced);
    if (check == ReplaceableCheck::None)
        return Refuse(fail, "notcompatible");

    const Place replacedPlace(replaced);
    const Place nodePlace(node);
    // In this case the node was below the replaced one, whose subtree therefore cannot move to the
    // node's old place. What is left of it goes to an inventory.
    if (check == ReplaceableCheck::ReplacedToInventory) {
        DataSideDisconnectWithParent(node);
        DisconnectSkillNode(player, replaced, false);
        DataSideConnectSkillNode(replacedPlace.parent, node, replacedPlace.index);
        return true;
    }

    // Both are cut before either is linked, so that each finds its new slot empty. This also holds
    // for two children of one parent.
    DataSideDisconnectWithParent(replaced);
    DataSideDisconnectWithParent(node);
    DataSideConnectSkillNode(replacedPlace.parent, node, replacedPlace.index);
    DataSideConnectSkillNode(nodePlace.parent, replaced, nodePlace.index);
    return true;
}

} // namespace Velmora
