/*
 * Works out which warnings apply to a node that is linked to a brain. Each test that fits the
 * node's class sets or clears its own reason through SetAbnormal, so a repeated call also removes
 * warnings that no longer hold, and several can stand at once.
 */
#include "nodegraph/SkillNode.h"

#include "data/rows/NodeRows.h"
#include "nodegraph/effects/BeamEffectNode.h"
#include "nodegraph/effects/BuffEffectNode.h"
#include "nodegraph/effects/SummonEffectNode.h"
#include "nodegraph/effects/SuppliesEffectNode.h"
#include "nodegraph/triggers/DirectTriggerNode.h"
#include "progress/Player.h"

namespace Velmora {

void SkillNode::SetAbnormal(SkillNodeUnNormalEffectReason reason, bool present)
{
    if (present)
        AbnormalEffectReason.Add(reason);
    else
        AbnormalEffectReason.Remove(reason);
}

void SkillNode::CalAbnormalReason()
{
    using enum SkillNodeUnNormalEffectReason;
    if (!connectWithBrain)
        return;
    // Stays null when there is no parent or the parent is no effect node.
    const auto* effector = parentNode ? parentNode->As<SkillEffectNode>() : nullptr;

    if (const auto* summon = As<SummonEffectNode>())
        SetAbnormal(LowSummonCount, summon->GetSummonCountWithEffectcale() <= 0);
    if (Is<SkillTriggerNode>() && effector) {
        // Buffs and beams are renewed, so they can outlast one duration.
        const bool renewed = effector->Is<BuffEffectNode>() || effector->Is<BeamEffectNode>();
        // With a duration of 2 an interval of 3 warns, while an interval of exactly 2 does not.
        SetAbnormal(LowAtkSpeed, !renewed && AtkSpeed != 0 && effector->Duration() < GetInterval(Player::GetPlayer()));
    }
    if (const auto* supplies = As<SuppliesEffectNode>())
        SetAbnormal(LowRecover, supplies->GetRecoverPowerWithAddScale() <= 0);
    if (Is<DirectTriggerNode>()) {
        const auto* summon = effector ? effector->As<SummonEffectNode>() : nullptr;
        // Under an effector that is no summon this is false, which clears the reason.
        SetAbnormal(ChildNoHurt, Row().event_id == NodeEvent::Hurt && summon && !summon->IsMasochisticNode());
    }
    if (Is<SkillTriggerNode>())
        SetAbnormal(LowDamageEffect, DamageEffectcale() <= 0);
}

} // namespace Velmora
