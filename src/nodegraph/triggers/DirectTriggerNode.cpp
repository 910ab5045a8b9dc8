/*
 * Fires the children when a bearer is hurt, dies, or goes KeepSafeTime without damage. Hurt and
 * death come straight from hub events and are chosen by the row's event_id, while the unhurt case
 * is chosen by the KeepSafe entry and counted down in UpDate. MonitorActorsDic holds the remaining
 * time of each watched actor. Actors join and leave it through two queues, which ApplyQueues
 * empties at the end of an update, so an event raised by a firing cannot change the dictionary
 * while it is being walked.
 */
#include "nodegraph/triggers/DirectTriggerNode.h"

#include "data/rows/NodeRows.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/NodeReports.h"
#include "nodegraph/effects/SummonEffectNode.h"
#include "progress/Player.h"
#include "shell/EventHub.h"
#include "skills/damage/DamageCalcResult.h"
#include "skills/timing/SkillTimeEX.h"

namespace Velmora {
namespace {

// Seconds before a hit by the player counts again for the same summon.
constexpr float HitCooldown = 0.25f;

} // namespace

DirectTriggerNode::~DirectTriggerNode() = default;

void DirectTriggerNode::StartEffect()
{
    SkillTriggerNode::StartEffect();
    EventHub& hub = EventHub::I();
    hub.OnAfterExcuteDamageResult += Handler(this, &DirectTriggerNode::OnAfterExcuteDamageResult);
    hub.OnActorDied += Handler(this, &DirectTriggerNode::OnActorDied);
    hub.OnSkillNodeHitActor += Handler(this, &DirectTriggerNode::OnSkillNodeHitActor);
    hub.OnRemoveActor += Handler(this, &DirectTriggerNode::OnRemoveActor);
    hub.OnAddActor += Handler(this, &DirectTriggerNode::OnAddActor);
    hub.OnBattleStart_Last += Handler(this, &DirectTriggerNode::OnBattleStart);
    hub.OnBattleEndLogic += Handler(this, &DirectTriggerNode::OnBattleEnd);
    AddPlayer();
}

void DirectTriggerNode::EndEffect()
{
    SkillTriggerNode::EndEffect();
    EventHub& hub = EventHub::I();
    hub.OnAfterExcuteDamageResult -= Handler(this, &DirectTriggerNode::OnAfterExcuteDamageResult);
    hub.OnActorDied -= Handler(this, &DirectTriggerNode::OnActorDied);
    hub.OnSkillNodeHitActor -= Handler(this, &DirectTriggerNode::OnSkillNodeHitActor);
    hub.OnRemoveActor -= Handler(this, &DirectTriggerNode::OnRemoveActor);
    hub.OnAddActor -= Handler(this, &DirectTriggerNode::OnAddActor);
    hub.OnBattleStart_Last -= Handler(this, &DirectTriggerNode::OnBattleStart);
    hub.OnBattleEndLogic -= Handler(this, &DirectTriggerNode::OnBattleEnd);
    // Nothing carries over to the next StartEffect: remaining times and queued joins and leaves
    // are all dropped.
    MonitorActorsDic.Clear();
    MonotorCache.clear();
    RemoveMonotorCache.clear();
}

void DirectTriggerNode::DetachFromParentNode(SkillNode& parent)
{
    SkillTriggerNode::DetachFromParentNode(parent);
    // Who counts as a bearer depends on the parent, so times kept under this one mean nothing
    // under the next.
    MonitorActorsDic.Clear();
}

// The node must be attached when this is called, since the parent is required. A summon matches by
// the node that made it, so summons of other effectors are turned away.
bool DirectTriggerNode::CheckEffectToActor(const Actor& actor) const
{
    const SkillNode& parent = Require(ParentNode());
    return (&actor == Player::GetPlayer() && parent.Is<BrainNode>()) || actor.SummonEffectNode == &parent;
}

void DirectTriggerNode::AddPlayer()
{
    Player& player = Player::I();
    // Only queues the player, who starts counting after the next ApplyQueues. A player who is
    // already watched keeps the time reached so far.
    if (Entry() == SkillNodeEntry::KeepSafe && CheckEffectToActor(player) && !MonitorActorsDic.Find(player))
        MonotorCache.emplace_back(&player);
}

void DirectTriggerNode::AddActorCount(Actor& actor)
{
    MonitorActorsDic.Add(actor).Count = KeepSafeTime;
}

void DirectTriggerNode::RemoveActorCount(Actor& actor, bool remove)
{
    NodeCount* unhurt = MonitorActorsDic.Find(actor);
    if (remove) {
        // The entry stays in the dictionary until ApplyQueues, because this can run while UpDate
        // is walking it.
        if (unhurt)
            RemoveMonotorCache.emplace_back(actor);
        std::erase(MonotorCache, &actor);
    } else if (unhurt) {
        unhurt->Count = KeepSafeTime;
    }
}

void DirectTriggerNode::UpDate(float deltaTime)
{
    if (Entry() != SkillNodeEntry::KeepSafe)
        return;
    MonitorActorsDic.ForEach([&](Actor& actor, NodeCount& unhurt) {
        // With updates of 0.5 seconds, a count of 4 reaches 0 at the eighth and fires there, as
        // zero already counts as run out. Damage in between sets it back to 4.
        unhurt.Count -= deltaTime;
        if (unhurt.Count > 0)
            return;
        ForEachChild<INoActorEffect>([&](INoActorEffect& child) {
            child.Effect(&actor);
            RemoveActorCount(actor, false);
        });
        TriggerActivate();
    });
    // Comes after the countdown, so an actor that joins now keeps its full time and does not lose
    // this update's deltaTime.
    ApplyQueues();
}

void DirectTriggerNode::ApplyQueues()
{
    for (const Ref<Actor>& actor : MonotorCache)
        AddActorCount(*actor);
    MonotorCache.clear();

    bool allWatched = true;
    // Remove stands first in the condition so that it runs for each queued actor. With the
    // operands swapped, one failure would short-circuit the rest and leave them watched.
    for (const Ref<Actor>& actor : RemoveMonotorCache)
        allWatched = MonitorActorsDic.Remove(*actor) && allWatched;
    if (!allWatched) {
        // The message lists the whole batch, not just the actor whose removal failed, so it must
        // be built before the queue is cleared.
        std::string text = "same actor  in DirectTriggerNode ";
        for (const Ref<Actor>& actor : RemoveMonotorCache)
            text += fmt::format("{}  ", actor.Serial());
        NodeReports::SendOnce("same_actor", text);
        Log::Info("{}", text);
    }
    RemoveMonotorCache.clear();
}

void DirectTriggerNode::ClearCount()
{
    // Queued actors need no reset, since they join with the full time anyway.
    MonitorActorsDic.ForEach([](Actor&, NodeCount& unhurt) { unhurt.Count = KeepSafeTime; });
}

void DirectTriggerNode::OnAfterExcuteDamageResult(DamageCalcResult& result)
{
    if (BattleEnd())
        return;
    Actor& damaged = *result.Damaged;
    // Comes before the event check because a KeepSafe node needs the restart whatever its event_id
    // is. For an actor that is not watched it does nothing.
    RemoveActorCount(damaged, false);
    if (Row().event_id != NodeEvent::Hurt)
        return;
    if (CheckEffectToActor(damaged))
        FireChildren<INoActorEffect>(&damaged);
    TriggerActivate();
}

void DirectTriggerNode::OnActorDied(Actor& actor, Actor*, SkillNode*)
{
    if (Row().event_id == NodeEvent::Death && !BattleEnd() && CheckEffectToActor(actor))
        Fire<INoActorEffect>(&actor);
}

// A second way to be hurt: the player's own hits on summons of the CanHitByPlayerSummoned team,
// fired from the hit itself and not from a damage result.
void DirectTriggerNode::OnSkillNodeHitActor(SkillNode&, Actor* atker, const ActorList& targets)
{
    if (Row().event_id != NodeEvent::Hurt || atker != Player::GetPlayer() || BattleEnd())
        return;
    for (const Ref<Actor>& target : targets) {
        if (target->Team != Team::CanHitByPlayerSummoned || !CheckEffectToActor(*target) || target->IsGumantongHitCD)
            continue;
        // The flag sits on the actor, so it also holds back other nodes that check it. Hits at 0,
        // 0.1 and 0.3 seconds fire at 0 and 0.3, as the flag falls at 0.25. The task clears it
        // whatever its argument says, and holds its own reference to the target.
        target->IsGumantongHitCD = true;
        SkillTimeEX::AddTimeTask(*this, HitCooldown, [target](bool) { target->IsGumantongHitCD = false; });
        FireChildren<INoActorEffect>(target);
    }
    TriggerActivate();
}

void DirectTriggerNode::OnAddActor(Actor& actor)
{
    if (actor.SummonEffectNode == ParentNode() && Entry() == SkillNodeEntry::KeepSafe && !BattleEnd())
        MonotorCache.emplace_back(actor);
}

// Also for an actor that is only queued, or it would go on firing from where it left.
void DirectTriggerNode::OnRemoveActor(Actor& actor, const std::string&)
{
    if (!BattleEnd())
        RemoveActorCount(actor, true);
}

void DirectTriggerNode::OnBattleStart(MapRoomData&)
{
    if (!BattleEnd())
        AddPlayer();
}

void DirectTriggerNode::OnBattleEnd()
{
    // The player may be gone by now, hence the pointer. OnBattleStart queues the player again for
    // the next battle.
    if (Player* player = Player::GetPlayer())
        RemoveActorCount(*player, true);
}

} // namespace Velmora
