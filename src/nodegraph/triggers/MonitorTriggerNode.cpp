/*
 * Turns the end of something the parent made into a list of places, and fires the children at each
 * of them. Hub events cover actors, bullets and beams, while TriggerEvent takes the end of an
 * effect's duration; all of them meet in Effect. It fires, announces the activation and may
 * schedule one repeat through DeleayEffect. Apart from that, OnChangeCritRes settles the critical
 * result for hits by the children.
 */
#include "nodegraph/triggers/MonitorTriggerNode.h"

#include "actors/ActorExt.h"
#include "battlefield/bullets/BulletObj.h"
#include "battlefield/effects/BeamObj.h"
#include "nodegraph/SkillNodeEx.h"
#include "nodegraph/effects/BeamEffectNode.h"
#include "nodegraph/effects/SummonEffectNode.h"
#include "nodegraph/effects/SuppliesEffectNode.h"
#include "progress/Player.h"
#include "shell/EventHub.h"
#include "skills/attacks/BeamSkill.h"
#include "skills/timing/SkillTimeEX.h"

namespace Velmora {
namespace {

// Delay before the repeated firing that CochleaMultTrigger grants.
constexpr float RepeatSeconds = 0.1f;

} // namespace

void MonitorTriggerNode::StartEffect()
{
    SkillTriggerNode::StartEffect();
    EventHub& hub = EventHub::I();
    hub.OnRemoveActor += Handler(this, &MonitorTriggerNode::OnRemoveActor);
    hub.OnBeamObjRemove += Handler(this, &MonitorTriggerNode::OnBeamObjRemove);
    hub.OnBulletReleased += Handler(this, &MonitorTriggerNode::OnBulletReleased);
    hub.DlgChangeCritRes += Handler(this, &MonitorTriggerNode::OnChangeCritRes);
}

void MonitorTriggerNode::EndEffect()
{
    SkillTriggerNode::EndEffect();
    EventHub& hub = EventHub::I();
    hub.OnRemoveActor -= Handler(this, &MonitorTriggerNode::OnRemoveActor);
    hub.OnBeamObjRemove -= Handler(this, &MonitorTriggerNode::OnBeamObjRemove);
    hub.OnBulletReleased -= Handler(this, &MonitorTriggerNode::OnBulletReleased);
    hub.DlgChangeCritRes -= Handler(this, &MonitorTriggerNode::OnChangeCritRes);
}

void MonitorTriggerNode::TriggerEvent(Actor* sender, NodeEvent eve, const ActorList& actors)
{
    if (eve != NodeEvent::EffectDurationEnd)
        return;
    // Positions are copied out now, so a later repeat uses the same spots even if the actors have
    // moved or gone.
    Places places;
    for (const Ref<Actor>& actor : actors)
        places.push_back(actor->Position());
    Effect(sender, places);
}

void MonitorTriggerNode::OnRemoveActor(Actor& actor, const std::string& reason)
{
    // A supply's maker takes precedence over a summon's. Actors removed with the reason
    // "sceneclear" do not fire, as they were swept away with the scene and did not end by
    // themselves.
    const SkillNode* maker = actor.SuppliesEffectNode;
    if (!maker)
        maker = actor.SummonEffectNode;
    if (maker == ParentNode() && reason != "sceneclear" && !BattleEnd())
        Effect(actor.Summoner, {actor.Position()});
}

void MonitorTriggerNode::OnBulletReleased(BulletObj& bullet)
{
    if (bullet.SkillNode == ParentNode() && !BattleEnd())
        Effect(bullet.m_owner, {bullet.Owner().Position()});
}

void MonitorTriggerNode::OnBeamObjRemove(BeamObj& beam)
{
    const BeamSkill* skill = beam.m_skill;
    // Both ends go into one call, so a beam fires each child twice but announces once. A parent
    // that is no longer in effect gets no firing from its leftover beams.
    if (skill && skill->ReleaserNode == ParentNode() && ParentNode()->Effecting && !BattleEnd())
        Effect(skill->Releaser, {beam.m_start_p, beam.m_end_p});
}

void MonitorTriggerNode::OnChangeCritRes(Actor&, SkillNode* node, bool& isCrit, int& changeLevel)
{
    const bool decides = Entry() == SkillNodeEntry::CertainlyCrit || Entry() == SkillNodeEntry::CertainlyNoCrit;
    // Applies only to nodes directly below this one. The result is written through the references,
    // so CertainlyNoCrit also overrides a hit that was already critical; other entries leave both
    // values alone.
    if (decides && node && node->ParentNode() == this) {
        isCrit = Entry() == SkillNodeEntry::CertainlyCrit;
        changeLevel = 1;
    }
}

void MonitorTriggerNode::FireAt(Actor* sender, const Places& places) const
{
    ForEachChild<IEffectWithPos>([&](IEffectWithPos& child) {
        for (const Vector2 place : places)
            child.Effect(sender, place);
    });
}

void MonitorTriggerNode::Effect(Actor* sender, const Places& places)
{
    FireAt(sender, places);
    TriggerActivate();
    // The first firing has already happened here; a node without a brain only misses the repeat.
    if (!SkillNodeEx::GetBrain(*this))
        return Log::Info("effecting node with no brain");

    // The firing may have ended the battle, and with it this node's tasks.
    if (!Effecting || !Player::I().CochleaMultTrigger)
        return;
    // The task outlives this call, so it holds its own references and a copy of the places. It
    // does nothing when told that its time did not run out.
    const auto repeat = [self = Ref(*this), sender = Ref<Actor>(sender), places](bool ranOut) {
        if (ranOut)
            self->DeleayEffect(sender, places);
    };
    SkillTimeEX::AddTimeTask(*this, RepeatSeconds, repeat);
}

void MonitorTriggerNode::DeleayEffect(Actor* sender, const Places& places)
{
    // The sender may have lost its object during the delay. Calling FireAt and not Effect keeps
    // the repeat from announcing again or scheduling another one.
    if (!BattleEnd() && sender && ActorExt::GetActorObj(*sender))
        FireAt(sender, places);
}

} // namespace Velmora
