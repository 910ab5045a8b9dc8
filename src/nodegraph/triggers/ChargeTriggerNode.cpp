/*
 * Collects charges per actor from hub events or from time spent idle or moving, and fires the
 * child effects when an actor's count reaches the maximum. The event handlers go through
 * CheckTriggerConditionWithEvent, and charges then run through Charge and CountAdd, where
 * CountReduce takes the price off again. ChargeTimes holds the counts and ActorIdleTimeCount the
 * running times; both are emptied when the effect starts and ends. Firing can change either of
 * them or end the effect, so the loops that charge work on copies and test Effecting at each step.
 */
#include "nodegraph/triggers/ChargeTriggerNode.h"

#include "actors/ActorExt.h"
#include "base/ScopeExit.h"
#include "data/rows/NodeRows.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeCsvEx.h"
#include "nodegraph/effects/SummonEffectNode.h"
#include "progress/Player.h"
#include "shell/EventHub.h"
#include "skills/buffs/AbnormalBuff.h"
#include "skills/damage/DamageCalcInputDataWrap.h"
#include "skills/damage/DamageCalcResult.h"
#include "skills/damage/ParameterCal.h"

namespace Velmora {

ChargeTriggerNode::~ChargeTriggerNode() = default;

void ChargeTriggerNode::SetCsvData_Internal(const Velmora::CsvSkillNode& row, DRandom& generator)
{
    SkillTriggerNode::SetCsvData_Internal(row, generator);
    maxChargeTimes = SkillNodeCsvEx::GetMaxChargeCount(*this, generator);
}

void ChargeTriggerNode::StartEffect()
{
    SkillTriggerNode::StartEffect();
    ChargeTimes.Clear();
    ActorIdleTimeCount.Clear();
    EventHub& hub = EventHub::I();
    hub.OnActorDied += Handler(this, &ChargeTriggerNode::OnActorDied);
    hub.OnActorBuffAddLayer += Handler(this, &ChargeTriggerNode::OnActorBuffAddLayer);
    hub.OnBeforeExecuteDamageResult += Handler(this, &ChargeTriggerNode::OnBeforeExecuteDamageResult);
    hub.OnSkillNodeHitActor += Handler(this, &ChargeTriggerNode::OnSkillNodeHitActor);
    hub.OnAddActor += Handler(this, &ChargeTriggerNode::OnAddActor);
    hub.OnPickUpCell += Handler(this, &ChargeTriggerNode::OnPickUpCell);
    hub.OnRemoveActor += Handler(this, &ChargeTriggerNode::OnRemoveActor);
    // The player is entered here because OnAddActor enters just the summons of the parent. The
    // node must have a parent by now if it counts time.
    if (CountsTime() && ParentNode()->Is<BrainNode>())
        AddIdleActor(Player::I());
}

void ChargeTriggerNode::EndEffect()
{
    SkillTriggerNode::EndEffect();
    ChargeTimes.Clear();
    ActorIdleTimeCount.Clear();
    EventHub& hub = EventHub::I();
    hub.OnActorDied -= Handler(this, &ChargeTriggerNode::OnActorDied);
    hub.OnActorBuffAddLayer -= Handler(this, &ChargeTriggerNode::OnActorBuffAddLayer);
    hub.OnBeforeExecuteDamageResult -= Handler(this, &ChargeTriggerNode::OnBeforeExecuteDamageResult);
    hub.OnSkillNodeHitActor -= Handler(this, &ChargeTriggerNode::OnSkillNodeHitActor);
    hub.OnAddActor -= Handler(this, &ChargeTriggerNode::OnAddActor);
    hub.OnPickUpCell -= Handler(this, &ChargeTriggerNode::OnPickUpCell);
    hub.OnRemoveActor -= Handler(this, &ChargeTriggerNode::OnRemoveActor);
}

void ChargeTriggerNode::DetachFromParentNode(SkillNode& parent)
{
    SkillTriggerNode::DetachFromParentNode(parent);
    // The parent decides whose time is counted, so the times cannot carry over to another one.
    ActorIdleTimeCount.Clear();
}

// Shows the player's count; what single summons have gathered does not appear here.
int32_t ChargeTriggerNode::CurEnergy() const
{
    return ChargeTimes.GetOr(Player::GetPlayer());
}

int32_t ChargeTriggerNode::MaxEnergy() const
{
    return ParameterCal::GetMaxChargeCount(static_cast<float>(maxChargeTimes), Player::GetPlayer(), this);
}

void ChargeTriggerNode::Charge(Actor* sender)
{
    if (!sender)
        return Log::Info("null charge sender null");
    // The player's extra charges also apply to summons: with ExChargeTimes at 2, one event adds 3.
    CountAdd(*sender, 1 + Player::I().ExChargeTimes);
}

void ChargeTriggerNode::CountAdd(Actor& sender, int32_t v)
{
    // A charge that the firing itself causes only counts, or the trigger could fire itself without end.
    const int32_t maximum = MaxEnergy();
    int32_t& count = ChargeTimes.GetOrAdd(sender);
    count = SaturatingAdd(count, v);
    // With a maximum of 5, a count of 4 and 3 added, the count becomes 7, the children fire once
    // and 2 remain. A larger surplus does not fire again at once; it waits for the next charge.
    // The guard is per actor, so a firing for one actor may still set off a firing for another.
    if (count >= maximum && !ListContains(m_firingFor, &sender)) {
        m_firingFor.emplace_back(sender);
        // Nested firings end in reverse order, so the last entry is the one to take off, also when
        // an exception leaves the block.
        const ScopeExit fired([this] { m_firingFor.pop_back(); });
        EventHub::I().NotifyOnSkillNodeActivate(*this);
        FireChildren<INoActorEffect>(&sender);
        // Looks the count up anew, since the children may have removed the entry and the reference
        // above may no longer be valid. The maximum is the one read before the firing, even if the
        // children changed it.
        CountReduce(&sender, maximum);
    }
    EventHub::I().NofityOnSkillChangeAdd(*this, true);
}

void ChargeTriggerNode::CountReduce(Actor* sender, int32_t v)
{
    int32_t* count = ChargeTimes.Find(sender);
    if (!count)
        return;
    // Copied before the hub is told, because a listener may alter the map behind the pointer. An
    // entry that reaches 0 is removed, so spent actors do not pile up.
    const int32_t left = *count -= v;
    EventHub::I().NofityOnSkillChangeAdd(*this, false);
    if (left <= 0)
        ChargeTimes.Remove(sender);
}

// The event must be the row's own or one the player shares among triggers. The player counts when
// the parent is a brain, another actor when it is a summon of the parent. A row for enemy deaths
// accepts other killers too, as OnActorDied then decides who gets the charge.
bool ChargeTriggerNode::CheckTriggerConditionWithEvent(NodeEvent event, const Actor* sender) const
{
    const Player& player = Player::I();
    if (!sender || (event != Row().event_id && !ListContains(player.ShareChargeConditions, event)))
        return false;
    if (sender == &player)
        return Require(ParentNode()).Is<BrainNode>();
    return sender->SummonEffectNode == ParentNode() || Row().event_id == NodeEvent::EnemyDeath;
}

void ChargeTriggerNode::ChargeOn(NodeEvent event, Actor* sender)
{
    if (!BattleEnd() && CheckTriggerConditionWithEvent(event, sender))
        Charge(sender);
}

bool ChargeTriggerNode::CountsTime() const
{
    return Row().event_id == NodeEvent::Idle || Row().event_id == NodeEvent::Move;
}

void ChargeTriggerNode::AddIdleActor(Actor& actor)
{
    ActorIdleTimeCount.Add(actor);
}

void ChargeTriggerNode::RemoveIdleActor(Actor& actor)
{
    ActorIdleTimeCount.Remove(actor);
}

void ChargeTriggerNode::UpDate(float deltaTime)
{
    ChargeCache.clear();
    ActorIdleTimeCount.ForEach([&](Actor& actor, NodeCount& time) {
        // Both sides are true for an idle row at speed 0, and both false for a move row at speed
        // 3; either way the time runs on. A mismatch sets it back to 0, so the time must be
        // unbroken.
        const bool keepsOn = (actor.CurMoveSpeed == 0) == (Row().event_id == NodeEvent::Idle);
        time.Count = keepsOn ? time.Count + deltaTime : 0;
        if (time.Count >= KeepTime) {
            // What exceeds KeepTime is dropped: 0.4 plus a step of 0.3 makes one charge and starts
            // again from 0.
            time.Count = 0;
            ChargeCache.emplace_back(actor);
        }
    });
    // Charged after the walk, because a firing can add or remove timed actors. A charge can also
    // end the effect, and then the remaining ones are skipped.
    for (const Ref<Actor>& actor : ChargeCache)
        if (Effecting)
            Charge(actor);
    ChargeCache.clear();
}

// Restarts the times but keeps the actors listed and their charges intact.
void ChargeTriggerNode::ClearCount()
{
    ActorIdleTimeCount.ForEach([](Actor&, NodeCount& time) { time.Count = 0; });
}

void ChargeTriggerNode::OnSkillNodeHitActor(SkillNode&, Actor* atker, const ActorList& targets)
{
    // One charge for each target other than the attacker: a hit on three enemies charges three
    // times, whichever node dealt it.
    for (const Ref<Actor>& target : targets)
        if (target != atker)
            ChargeOn(NodeEvent::Hit, atker);
}

void ChargeTriggerNode::OnBeforeExecuteDamageResult(DamageCalcResult& result)
{
    if (result.crit)
        ChargeOn(NodeEvent::Crit, result.Wrap->attacker);
}

void ChargeTriggerNode::OnActorBuffAddLayer(Actor*, ActorBuff& buff)
{
    // The charge goes to the one who released the buff, not to the one who bears it.
    if (buff.Is<AbnormalBuff>())
        ChargeOn(NodeEvent::CauseAbnormal, buff.Releaser);
}

void ChargeTriggerNode::OnPickUpCell(Actor& actor)
{
    ChargeOn(NodeEvent::PickUpCell, &actor);
}

void ChargeTriggerNode::OnActorDied(Actor& actor, Actor* attacker, SkillNode*)
{
    if (BattleEnd())
        return;
    Player& player = Player::I();
    ChargeTimes.Remove(actor);
    // The player's death can still be vetoed.
    if (&actor != &player)
        RemoveIdleActor(actor);

    if (!attacker || !ActorExt::IsEnemy(*attacker, actor) || !ActorExt::IsEnemy(player, actor) ||
        !CheckTriggerConditionWithEvent(NodeEvent::EnemyDeath, attacker))
        return;
    // On a brain the player is charged whoever made the kill. On a summon effector every listed
    // summon is charged, not just the killer; the snapshot holds even if a firing changes the
    // list.
    if (ParentNode()->Is<BrainNode>()) {
        Charge(&player);
    } else if (const auto* summoner = ParentNode()->As<SummonEffectNode>()) {
        for (const Ref<Actor>& summon : SnapshotOf(summoner->summonedLst))
            if (Effecting)
                Charge(summon);
    }
}

void ChargeTriggerNode::OnAddActor(Actor& actor)
{
    if (actor.SummonEffectNode == ParentNode() && CountsTime() && !BattleEnd())
        AddIdleActor(actor);
}

void ChargeTriggerNode::OnRemoveActor(Actor& actor, const std::string&)
{
    // Also covers actors that leave without dying, so that neither map keeps an entry for them.
    ChargeTimes.Remove(actor);
    RemoveIdleActor(actor);
}

} // namespace Velmora
