/*
 * Most conditions walk the player's brains and count the nodes of a kind below each, then compare
 * either the sum over all brains or the count of a single one. Wingspan looks at the active buffs
 * instead.
 */
#include "progress/achievements/BuildConditions.h"

#include "data/rows/NodeRows.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeEx.h"
#include "nodegraph/SkillNodeIndex.h"
#include "progress/Player.h"
#include "skills/buffs/ActorBuff.h"

namespace Velmora {

namespace {

int32_t CountBelow(BrainNode& brain, int32_t kind)
{
    int32_t count = 0;
    const auto tally = [&](SkillNode& node) { count += node.Row().node_type == kind ? 1 : 0; };
    SkillNodeEx::ForeachNodeFromParent(brain, tally, false);
    return count;
}

// Counts the brains that pass the test. Each entry is dereferenced, so Brains must hold no empty
// one.
template <class Test>
auto CountBrains(const Player& p, Test test)
{
    return std::count_if(p.Brains.begin(), p.Brains.end(), [&](const Ref<BrainNode>& brain) { return test(*brain); });
}

} // namespace

bool BuildConditions::General(const Player& p)
{
    // Summed across brains: two on one and one on another make three.
    int32_t summoners = 0;
    for (const Ref<BrainNode>& brain : p.Brains)
        summoners += CountBelow(*brain, SkillNodeIndex::Summon);
    return summoners >= 3;
}

bool BuildConditions::Terminator(const Player& p)
{
    return CountBrains(p, [](BrainNode& brain) { return SkillNodeEx::ChildNodeCount(brain, false) >= 10; }) > 0;
}

bool BuildConditions::Torment(const Player& p)
{
    // Both must hang below the same brain; a debuff on one and a dot on another do not count.
    const auto hasBoth = [](BrainNode& brain) {
        return CountBelow(brain, SkillNodeIndex::Debuff) > 0 && CountBelow(brain, SkillNodeIndex::Dot) > 0;
    };
    return CountBrains(p, hasBoth) > 0;
}

bool BuildConditions::SavageStrike(const Player& p)
{
    // Brains are counted, not organs, so four melee organs on one brain count once.
    return CountBrains(p, [](BrainNode& brain) { return CountBelow(brain, SkillNodeIndex::Melee) > 0; }) >= 4;
}

bool BuildConditions::Cavalry(const Player& p)
{
    return CountBrains(p, [](BrainNode& brain) { return CountBelow(brain, SkillNodeIndex::RayLine) >= 3; }) > 0;
}

bool BuildConditions::Wingspan(const Player& p)
{
    return std::any_of(p.Buffs.begin(), p.Buffs.end(), [](const Ref<ActorBuff>& buff) {
        // A buff without a release node is passed over.
        return buff->ReleaseNode && buff->ReleaseNode->Row().node_type == SkillNodeIndex::Buff;
    });
}

} // namespace Velmora
