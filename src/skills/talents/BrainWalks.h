#pragma once

#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeEx.h"
#include "progress/Player.h"

namespace Velmora {

// Calls `action` on each of the player's brains, of which there are none outside a run.
template <class Action>
void ForEachBrain(Action action)
{
    if (const Player* player = Player::GetPlayer())
        for (BrainNode* brain : SnapshotOf(player->Brains))
            action(*brain);
}

// Calls `action` on each organ that hangs below one of them.
inline void ForEachWiredOrgan(const SkillNodeEx::NodeAction& action)
{
    ForEachBrain([&](BrainNode& brain) { SkillNodeEx::ForeachNodeFromParent(brain, action, false); });
}

} // namespace Velmora
