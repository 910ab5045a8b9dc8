/*
 * Turns the graph's answers about replacing and connecting organs into highlight states and sort
 * ranks. The slot functions all go through CheckSlot, so previews and ordering agree on what fits.
 */
#include "workshop/map/NodeFit.h"

namespace Velmora::NodeFit {

CompatibleState ToState(ReplaceableCheck check)
{
    if (check == ReplaceableCheck::None)
        return CompatibleState::None;
    // Every partial result becomes Front; only a total replacement counts as Fully.
    return check == ReplaceableCheck::TotallyReplaced ? CompatibleState::Fully : CompatibleState::Front;
}

CompatibleState InPlaceOf(const SkillNode& node, const SkillNode& target)
{
    return ToState(SkillNodeEx::SkillNodeCanReplace(node, target));
}

ConnectCheck CheckSlot(const SkillNode& node, const EmptyNode& slot, bool allowReplace)
{
    // The slot has to have a parent, since the check is made against that parent and the slot's
    // index in it.
    return SkillNodeEx::CanConnect(Require(slot.ParentNode()), node, slot.ChildIndex, allowReplace);
}

bool FitsSlot(const SkillNode& node, const EmptyNode& slot, bool allowReplace)
{
    const ConnectCheck check = CheckSlot(node, slot, allowReplace);
    return check == ConnectCheck::Success || check == ConnectCheck::ChildCountLimit;
}

CompatibleState InSlot(const SkillNode& node, const EmptyNode& slot)
{
    return FitsSlot(node, slot) ? CompatibleState::Fully : CompatibleState::None;
}

int32_t Rank(const SkillNode& node, const SkillNode& target)
{
    if (const auto* slot = dynamic_cast<const EmptyNode*>(&target))
        return FitsSlot(node, *slot) ? 0 : 1;
    // The enumerator's value is the rank, so the order of ReplaceableCheck decides the order of
    // the list.
    return static_cast<int32_t>(SkillNodeEx::SkillNodeCanReplace(node, target));
}

} // namespace Velmora::NodeFit
