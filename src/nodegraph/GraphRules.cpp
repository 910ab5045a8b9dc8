/*
 * Holds the rules of the skill graph: which nodes may be linked or replaced, how a tree is walked,
 * and what it costs or yields. The checks only read the graph and return a code, on which
 * SkillNodeManager then acts. Most questions about a whole tree go through the recursive walks,
 * which skip empty slots. The last two functions switch a brain's tree off and on again, keeping a
 * list of the reasons that hold it back.
 */
#include "nodegraph/SkillNodeEx.h"

#include "data/rows/NodeRows.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeManager.h"
#include "progress/Player.h"
#include "shell/EventHub.h"

#include <bit>

namespace Velmora::SkillNodeEx {
namespace {

// Whether `node` could stand where the connected `place` does.
bool FitsPlaceOf(const SkillNode& node, const SkillNode& place)
{
    // The place must be connected, since the types are those that its parent accepts.
    return ListContains(Require(place.ParentNode()).BackConnectTypes, node.Row().node_type);
}

bool CanTakeChildrenOf(const SkillNode& node, const SkillNode& target)
{
    // Only filled slots count: a node with two slots can follow a target with three slots of which
    // one is empty.
    return CanSucceedTargetChildren(node, target) && node.MaxChildNodeCount >= target.CurChildCount();
}

} // namespace

bool IsEmpty(const SkillNode* node)
{
    // Compares the exact type, and a null pointer counts as empty too.
    return !node || typeid(*node) == typeid(EmptyNode);
}

// Layers alternate below a brain: triggers, then effectors, then triggers again. A type without a
// name fails.
SkillBigNodeType GetCanConnect(SkillBigNodeType type)
{
    switch (type) {
    case SkillBigNodeType::Trigger: return SkillBigNodeType::Effector;
    case SkillBigNodeType::Effector:
    case SkillBigNodeType::Brain: return SkillBigNodeType::Trigger;
    }
    Fail("error on GetCanConnect {0}", static_cast<int32_t>(type));
}

// The first broken rule decides the code that is returned. With allowReplace an existing parent
// and a filled slot are accepted, but the other rules still hold.
ConnectCheck CanConnect(const SkillNode& parent, const SkillNode& child, int32_t index, bool allowReplace)
{
    if (&child == &parent)
        return ConnectCheck::ConnectToSelf;
    // The index may come from a save.
    if (index < 0 || index >= parent.MaxChildNodeCount)
        return ConnectCheck::ErrorInterface;
    if (!allowReplace && child.ParentNode())
        return ConnectCheck::AlreadyConnected;
    if (!allowReplace && !IsEmpty(parent.ChildNodes[index]))
        return ConnectCheck::ChildExisted;
    if (parent.Row().node_big_type == child.Row().node_big_type)
        return ConnectCheck::SameNodeType;
    // The child is an ancestor of the parent, so the link would close a circle and the recursive
    // walks would not end.
    if (IsParent(child, parent, false))
        return ConnectCheck::RingConnection;
    // BackConnectType has one bit for each accepted type, so a shared bit is enough.
    if ((parent.BackConnectType & child.Row().NodeType) == 0)
        return ConnectCheck::ErrorInterface;
    return ConnectCheck::Success;
}

bool CanSucceedTargetChildren(const SkillNode& node, const SkillNode& target)
{
    return std::ranges::all_of(target.ChildNodes, [&](const SkillNode* child) {
        return IsEmpty(child) || (node.BackConnectType & child->Row().NodeType) != 0;
    });
}

// None means that a place does not fit. When just the children do not fit, the answer is
// ReplacedToInventory, and the caller stores them.
ReplaceableCheck SkillNodeCanReplace(const SkillNode& node, const SkillNode& target)
{
    // A connected node changes places with the target, so everything must hold both ways.
    const bool isSwap = node.ParentNode() != nullptr;
    if (&node == &target || !FitsPlaceOf(node, target) || (isSwap && !FitsPlaceOf(target, node)))
        return ReplaceableCheck::None;
    const bool childrenStay = CanTakeChildrenOf(node, target) && (!isSwap || CanTakeChildrenOf(target, node));
    return childrenStay ? ReplaceableCheck::TotallyReplaced : ReplaceableCheck::ReplacedToInventory;
}

ReplaceableCheck SkillNodeComponentCanReplace(const SkillNode& node, const SkillNode& target)
{
    // The children travel with their node here, so only the None answer matters, which depends on
    // the places alone.
    if (SkillNodeCanReplace(node, target) == ReplaceableCheck::None)
        return ReplaceableCheck::None;
    return IsParent(target, node, false) ? ReplaceableCheck::ReplacedToInventory : ReplaceableCheck::TotallyReplaced;
}

// A medium head with one low child gives 50 + 30 = 80 cells; with a scale of 0.5 the head returns
// 120. The children pass ishead as false, so that the scale is applied once, to the sum.
int32_t RecycleCellNum(const SkillNode& node, const Player& player, bool includeChild, bool ishead)
{
    const SkillNodeRarity quality = node.Row().quality;
    int32_t cells = quality == SkillNodeRarity::Low ? 30 : quality == SkillNodeRarity::Medium ? 50 : 70;
    if (includeChild)
        for (const Ref<SkillNode>& child : node.Children())
            cells += RecycleCellNum(*child, player, true, false);
    return ishead ? ToInt(static_cast<float>(cells) * (1 + player.ExRecycleCellNummAddScale)) : cells;
}

bool IsDotDamage(const SkillNode& node)
{
    return node.Entry() == SkillNodeEntry::NoOverlayDot || node.Entry() == SkillNodeEntry::OverLayDot;
}

// Visits a node before its children. A node that the filter rejects is skipped, but its children
// are still visited. Once breakCondition holds, the remaining calls return at once.
void ForeachNodeFromParent(SkillNode& node, const NodeAction& action, bool containSelf, const NodeFilter& filter,
                           const std::function<bool()>& breakCondition)
{
    if (breakCondition && breakCondition())
        return;
    if (containSelf && (!filter || filter(node)))
        action(node);
    for (const Ref<SkillNode>& slot : node.ChildNodes)
        if (!IsEmpty(slot))
            ForeachNodeFromParent(*slot, action, true, filter, breakCondition);
}

// Visits the children before their node, so an action can rely on everything below being done.
void ForeachNodeFromChild(SkillNode& node, const NodeAction& action, bool containSelf, const NodeFilter& filter)
{
    for (const Ref<SkillNode>& slot : node.ChildNodes)
        if (!IsEmpty(slot))
            ForeachNodeFromChild(*slot, action, true, filter);
    if (containSelf && (!filter || filter(node)))
        action(node);
}

int32_t ChildNodeCount(const SkillNode& node, bool containsSelf)
{
    int32_t count = containsSelf ? 1 : 0;
    for (const Ref<SkillNode>& slot : node.ChildNodes)
        if (!IsEmpty(slot))
            count += ChildNodeCount(*slot, true);
    return count;
}

// Adds up what the nodes take of a brain's capacity, including the player's extras if there is a
// player.
int32_t ChildNodeCapacity(SkillNode& node, bool containsSelf)
{
    const Player* player = Player::GetPlayer();
    int32_t total = 0;
    OrderedMap<int32_t, int32_t> countByFamily;
    const auto add = [&](SkillNode& each) {
        if (player && each.NodeType == EnumNodeType::AttackTrigger)
            total += player->SpineExBrainCapacity;
        if (player && each.NodeType == EnumNodeType::Debuff)
            total += player->BellyExBrainCapacity;
        const auto* special = each.As<INodeCapacity>();
        total += special ? special->GetCapacity() : 1;
        ++countByFamily.GetOrAdd(each.Row().basic_id);
    };
    ForeachNodeFromParent(node, add, containsSelf);

    // Every member of a repeated family pays, the first included: three equal nodes of capacity 1
    // with an addition of 1 give 3 + 3 * 1 = 6.
    for (const auto& [family, count] : countByFamily)
        if (player && count > 1)
            total += count * player->SameNodeCapacityAdd;
    return total;
}

// Merges the type bits below the brain, so equal types count once: types 1, 4 and 4 merge to 5,
// which has two bits. Without a brain the result is 0.
int32_t GetBrainInLinkOrganTypeCount(SkillNode& node)
{
    int32_t types = 0;
    if (BrainNode* brain = GetBrain(node))
        ForeachNodeFromParent(
            *brain, [&](SkillNode& each) { types |= each.Row().NodeType; }, false);
    return types > 0 ? std::popcount(static_cast<uint32_t>(types)) : 0;
}

// Climbs to the root, and returns null if that is not a brain.
BrainNode* GetBrain(const SkillNode& node)
{
    return node.ParentNode() ? GetBrain(*node.ParentNode()) : const_cast<SkillNode&>(node).As<BrainNode>();
}

// True for an ancestor at any distance. The steps upward pass true, so each ancestor is itself
// compared.
bool IsParent(const SkillNode& parent, const SkillNode& child, bool includingSelf)
{
    return (includingSelf && &parent == &child) || (child.ParentNode() && IsParent(parent, *child.ParentNode(), true));
}

bool IsDirectConnectNode(const SkillNode& a, const SkillNode& b)
{
    return a.ParentNode() == &b || b.ParentNode() == &a;
}

// Both results are null when neither node is above the other, which includes passing one node
// twice.
bool CheckParentChildRelation(SkillNode& node0, SkillNode& node1, SkillNode*& parent, SkillNode*& child)
{
    parent = IsParent(node0, node1, false) ? &node0 : IsParent(node1, node0, false) ? &node1 : nullptr;
    child = !parent ? nullptr : parent == &node0 ? &node1 : &node0;
    return parent != nullptr;
}

void LoseEffectBrainLink(BrainNode* brain, BrainUnEffectReason reason)
{
    if (!brain)
        return Log::Info("try LoseEffectBrainLink null brain");
    // A reason is listed once, so repeating it neither ends the effects nor sends the event again.
    if (ListContains(brain->UnEffectReasons, reason))
        return;
    ForeachNodeFromParent(
        *brain, [](SkillNode& node) { SkillNodeManager::I().NodeEndEffect(node); }, true);
    brain->UnEffectReason = reason;
    brain->UnEffectReasons.push_back(reason);
    EventHub::I().NotifyOnBrainLoseEffect(*brain, reason);
}

void EffectBrainLink(BrainNode* brain, BrainUnEffectReason reason)
{
    if (!brain)
        return Log::Info("try EffectBrainLink null brain");
    // A reason that was not listed changes nothing, so no event is sent for it.
    if (!RemoveFirst(brain->UnEffectReasons, reason))
        return;
    if (brain->UnEffectReasons.empty()) {
        brain->UnEffectReason = BrainUnEffectReason::NormalEffect;
        EventHub::I().NotifyOnBrainReEffect(*brain);
    } else {
        // Other reasons still hold the brain back. With A and then B listed, removing B reports A,
        // and only removing A too brings the brain back.
        brain->UnEffectReason = brain->UnEffectReasons.back();
        EventHub::I().NotifyOnBrainLoseEffect(*brain, brain->UnEffectReason);
    }
}

} // namespace Velmora::SkillNodeEx
