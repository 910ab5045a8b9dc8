#pragma once

#include "nodegraph/NodeCount.h"
#include "nodegraph/SkillNode.h"

namespace Velmora {

// Why a brain has been switched off, or NormalEffect while it works.
enum class BrainUnEffectReason : int32_t {
    NormalEffect,
    DiffNodeConnecttLimitBrainEffect,
    DiffOrganCountLimitBrainEffect,
    OnlyMaxNodeBrainCanEffect,
    HeartCountLimitBrainEffect,
    BrainNodeCapacityLimit,
};

// The root of a graph and its clock: it counts down for each trigger on it and fires those that answer to a timer.
class BrainNode final : public SkillNode, public IUpdateNode {
public:
    // Announces its own connection, before it has a row or slots.
    BrainNode();

    // Why it is switched off: every reason, and the one to show. See SkillNodeEx::LoseEffectBrainLink.
    std::vector<BrainUnEffectReason> UnEffectReasons;
    BrainUnEffectReason UnEffectReason = BrainUnEffectReason::NormalEffect;
    NodeCounts<SkillNode> CountDic;

    void AttachChildNode(SkillNode& child) override;
    void DetachFromChildNode(SkillNode& child) override;
    void UpDate(float deltaTime) override;
    void ClearCount() override;
};

} // namespace Velmora
