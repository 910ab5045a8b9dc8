/*
 * Turns the end of the first group into one explosion of the whole stack. DurationEndEffect stores
 * the layer count in consumeLayer and has the buff removed; OnDetach then reads consumeLayer to
 * size the area skill.
 */
#include "skills/buffs/BlazeBuff.h"

#include "data/rows/NodeRows.h"
#include "nodegraph/SkillNode.h"
#include "nodegraph/SkillNodeEx.h"
#include "shell/EventHub.h"
#include "skills/buffs/BuffManager.h"

namespace Velmora {

namespace {

// The explosion's radius, in world units.
constexpr float BaseRange = 3;
constexpr float RangePerLayer = 0.1f;

} // namespace

void BlazeBuff::InitSkillNode(SkillNode& node)
{
    AbnormalBuff::InitSkillNode(node);
    EffectValue = static_cast<float>(node.Damage);
}

void BlazeBuff::DurationEndEffect(SkillTaskDataWrap& wrap)
{
    if (consumeLayer == 0) {
        // Stored before the removal, which can bring BuffLayer down as groups end. A nonzero value
        // also keeps those nested ends from starting another removal. If this group was already
        // ended on the way, the base call finds it gone from WrapList and returns.
        consumeLayer = BuffLayer;
        if (Attach)
            BuffManager::I().RemoveActorBuff(*this);
    }
    AbnormalBuff::DurationEndEffect(wrap);
}

void BlazeBuff::OnDetach()
{
    AbnormalBuff::OnDetach();
    // No explosion follows once the battle is over, when no layers were stored, or when the node
    // is absent or not in effect.
    if (BattleEnd() || consumeLayer < 1 || !ReleaseNode || !ReleaseNode->Effecting)
        return;
    // Five layers give a radius of 3 + 0.1 * 5 = 3.5, and a node damage of 12 becomes 60.
    const float range = BaseRange + RangePerLayer * static_cast<float>(consumeLayer);
    SkillNodeEx::CreateAreaskill(*ReleaseNode, Releaser, Owner->Position(), 0, 0, ReleaseNode->Row().areaeffect_id,
                                 range, SaturatingMul(ReleaseNode->Damage, consumeLayer), this);
    EventHub::I().NotifyOnBuffExplode(*this);
}

} // namespace Velmora
