#pragma once

#include "nodegraph/SkillNodeEx.h"
#include "workshop/widgets/NodeStates.h"

// The graph's checks, in the terms that highlights and inventory orders need.
namespace Velmora::NodeFit {

CompatibleState ToState(ReplaceableCheck check);
// How `node` alone would fit in the place of `target`.
CompatibleState InPlaceOf(const SkillNode& node, const SkillNode& target);

ConnectCheck CheckSlot(const SkillNode& node, const EmptyNode& slot, bool allowReplace);
// Previews also offer a slot that only a limit on the count would refuse.
bool FitsSlot(const SkillNode& node, const EmptyNode& slot, bool allowReplace = false);
CompatibleState InSlot(const SkillNode& node, const EmptyNode& slot);

// The group of `node` in a list ordered for an organ or an empty slot: 0 fits best.
int32_t Rank(const SkillNode& node, const SkillNode& target);

} // namespace Velmora::NodeFit
