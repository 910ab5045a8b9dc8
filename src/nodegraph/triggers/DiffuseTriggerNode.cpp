/*
 * Fires the children around objects that the node's own intervals report. Between StartEffect and
 * EndEffect the hub brings in bullets, buffs, areas and beams; Answers filters them, and what
 * passes reaches the children as scene objects to act on. The two methods must list the same
 * handlers, or a subscription would outlive the effect. Attaching a child also sets how its range
 * scales.
 */
#include "nodegraph/triggers/DiffuseTriggerNode.h"

#include "actors/effects/ActorEffectCtrl.h"
#include "battlefield/bullets/BulletObj.h"
#include "battlefield/effects/AreaEffect.h"
#include "battlefield/effects/BeamObj.h"
#include "shell/EventHub.h"

namespace Velmora {

// A report can name another node's interval, so the interval node must be this one. Without the
// aura type reports are ignored, and the node fires only through Trigger and TriggerWithPos.
bool DiffuseTriggerNode::Answers(const SkillNode* intervalNode) const
{
    return intervalNode == this && IsAura() && !BattleEnd();
}

template <class Reported>
void DiffuseTriggerNode::OnReport(SkillNode*, SkillNode* intervalNode, Actor* sender, Reported& object)
{
    if (Answers(intervalNode))
        Fire<IEffectWithTrans>(sender, &object.Owner());
}

void DiffuseTriggerNode::OnGameobjectReportBeam(SkillNode*, SkillNode* intervalNode, Actor* sender, BeamObj& beam)
{
    if (!Answers(intervalNode))
        return;
    // Each child acts at both ends, yet the activation is announced once. A null end is skipped.
    const std::array<SceneObject*, 2> ends{beam.m_start, beam.m_end};
    ForEachChild<IEffectWithTrans>([&](IEffectWithTrans& child) {
        for (SceneObject* end : ends)
            if (end)
                child.Effect(sender, end);
    });
    TriggerActivate();
}

void DiffuseTriggerNode::StartEffect()
{
    SkillTriggerNode::StartEffect();
    EventHub& hub = EventHub::I();
    hub.OnGameobjectReportBullet += Handler(this, &DiffuseTriggerNode::OnReport<BulletObj>);
    hub.OnGameobjectReportBuff += Handler(this, &DiffuseTriggerNode::OnReport<ActorEffectCtrl>);
    hub.OnGameobjectReportArea += Handler(this, &DiffuseTriggerNode::OnReport<AreaEffect>);
    hub.OnGameobjectReportBeam += Handler(this, &DiffuseTriggerNode::OnGameobjectReportBeam);
}

void DiffuseTriggerNode::EndEffect()
{
    SkillTriggerNode::EndEffect();
    EventHub& hub = EventHub::I();
    hub.OnGameobjectReportBullet -= Handler(this, &DiffuseTriggerNode::OnReport<BulletObj>);
    hub.OnGameobjectReportBuff -= Handler(this, &DiffuseTriggerNode::OnReport<ActorEffectCtrl>);
    hub.OnGameobjectReportArea -= Handler(this, &DiffuseTriggerNode::OnReport<AreaEffect>);
    hub.OnGameobjectReportBeam -= Handler(this, &DiffuseTriggerNode::OnGameobjectReportBeam);
}

void DiffuseTriggerNode::AttachChildNode(SkillNode& child)
{
    using enum EnumDynamicScaleType;
    // The scale follows this node's entry: AreaChangeBig gives ChangeBig, AuraChangeSmall gives
    // ChangeSmall, and other entries write None over whatever the child held before.
    if (auto* scaled = child.As<IDynamicChangeRangeScale>())
        scaled->ScaleType = Entry() == SkillNodeEntry::AreaChangeBig     ? ChangeBig
                            : Entry() == SkillNodeEntry::AuraChangeSmall ? ChangeSmall
                                                                         : None;
}

void DiffuseTriggerNode::DetachFromChildNode(SkillNode& child)
{
    if (auto* scaled = child.As<IDynamicChangeRangeScale>())
        scaled->ScaleType = EnumDynamicScaleType::None;
}

} // namespace Velmora
