/*
 * Places summons on the battlefield, within the limit that the map scene allows, and clears them
 * away when the effect ends. The Effect overloads settle the sender and the place, announce the
 * firing and go on to Summon. While the effect runs, hub events take removed summons off
 * summonedLst and spend traps that an enemy touches. Apart from that, the node keeps a sample
 * summon, SummonActorData, for as long as it is connected with a brain.
 */
#include "nodegraph/effects/SummonEffectNode.h"

#include "actors/ActorExt.h"
#include "actors/ActorManager.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "data/rows/NodeRows.h"
#include "nodegraph/SkillNodeCsvEx.h"
#include "nodegraph/SkillNodeEx.h"
#include "progress/Player.h"
#include "shell/EventHub.h"
#include "skills/damage/ParameterCal.h"
#include "skills/timing/SkillTimeEX.h"

namespace Velmora {

SummonEffectNode::SummonEffectNode()
{
    // Subscribed here and not in StartEffect, so that a node whose effect is not running also lets
    // go of the old player's record.
    EventHub::I().OnStartGame += Handler(this, &SummonEffectNode::OnStartGame);
}

void SummonEffectNode::SetCsvData_Internal(const Velmora::CsvSkillNode& row, DRandom& generator)
{
    SkillEffectNode::SetCsvData_Internal(row, generator);
    SummonCount = SkillNodeCsvEx::GetSummonCount(*this, generator);
    MaxSummonCount = SkillNodeCsvEx::GetMaxSummonCount(*this, generator);
}

void SummonEffectNode::OnBrainConnectionChanged()
{
    // Dropped first in either case, so a disconnected node keeps no record and a reconnected one
    // gets a fresh one.
    SummonActorData = nullptr;
    if (IsConnectWithBrain())
        SummonActorData = SkillNodeEx::CreateSummonActorData(*this, Player::GetPlayer(), Row().summon_id, {});
}

// The record holds its player, who holds this node: another run breaks that ring.
void SummonEffectNode::OnStartGame(Player& player)
{
    if (SummonActorData && SummonActorData->Summoner != &player)
        SummonActorData = nullptr;
}

void SummonEffectNode::StartEffect()
{
    SkillEffectNode::StartEffect();
    EventHub& hub = EventHub::I();
    // The handler is inherited, but the base does not subscribe it; a derived node does so itself.
    hub.OnGameobjectReportActor += Handler(this, &SummonEffectNode::OnGameobjectReportActor);
    hub.OnActorColliderEnter += Handler(this, &SummonEffectNode::OnActorColliderEnter);
    hub.OnRemoveActor += Handler(this, &SummonEffectNode::OnRemoveActor);
}

void SummonEffectNode::EndEffect()
{
    SkillEffectNode::EndEffect();
    EventHub& hub = EventHub::I();
    hub.OnGameobjectReportActor -= Handler(this, &SummonEffectNode::OnGameobjectReportActor);
    hub.OnActorColliderEnter -= Handler(this, &SummonEffectNode::OnActorColliderEnter);
    hub.OnRemoveActor -= Handler(this, &SummonEffectNode::OnRemoveActor);

    // One that is still being born cannot be removed yet. While the battle goes on it stays listed, so that its
    // duration ends it.
    for (const Ref<Actor>& summon : std::exchange(summonedLst, {})) {
        // The exchange has already emptied summonedLst, so this adds to the new list and not to
        // the one being walked.
        if (summon->State == ActorState::Borning && !BattleEnd())
            summonedLst.push_back(summon);
        ActorManager::I().RemoveActor(*summon, "Die");
    }
}

// Without a parent the count is 0, so Summon logs its error and then makes nothing.
int32_t SummonEffectNode::GetSummonCountWithEffectcale() const
{
    return ParentNode() ? ToInt(ParameterCal::GetSummonWithAddScale(SummonCount, Player::GetPlayer(), this)) : 0;
}

void SummonEffectNode::Effect(Actor* sender)
{
    Actor& summoner = sender ? *sender : Player::I();
    // The resolved summoner is passed on, so from here the sender is not null. The overload with a
    // position hands a null sender on as it is.
    Effect(&summoner, PlaceNear(summoner, SummonedRange));
}

void SummonEffectNode::Effect(Actor* sender, Vector2 pos)
{
    ReleaseSkill(sender);
    Summon(sender, Row().summon_id, pos);
}

void SummonEffectNode::Effect(Actor* sender, const ActorList& targets)
{
    // Each target counts as a firing of its own, with its own announcement and its own full number
    // of summons.
    for (const Ref<Actor>& target : targets)
        Effect(sender, target->Position());
}

void SummonEffectNode::Summon(Actor* sender, int32_t actorID, Vector2 pos)
{
    if (BattleEnd())
        return;
    if (!ParentNode())
        Log::Error("null ParentNode at Summon");
    int32_t allowed = 0;
    if (!MapSceneManager::CurMapScene->CanAddSummon(*this, allowed))
        return;

    // The smaller number wins: with 3 allowed and 5 wanted, three are made, one exactly at the
    // given place and two scattered around it.
    const int32_t count = std::min(allowed, GetSummonCountWithEffectcale());
    for (int32_t made = 0; made < count; ++made) {
        const Vector2 place = made == 0 ? pos : ScatterAround(sender ? *sender : Player::I(), pos, SummonedRange);
        SkillNodeEx::SummonActor(*this, sender, actorID, place);
    }
}

void SummonEffectNode::OnRemoveActor(Actor& actor, const std::string&)
{
    // The duration task is cancelled just for a summon that was still listed here; removals of
    // other nodes' actors pass by.
    if (actor.SummonEffectNode == this && RemoveFirst(summonedLst, &actor))
        SkillTimeEX::RemovetimeTask(*this, std::string(actor.SummonDurationTaskID));
}

// The trap is what dies here, not the actor that stepped on it. Both must be alive, so a trap that
// has left that state is not killed again by the next enemy to enter.
void SummonEffectNode::OnActorColliderEnter(Actor& actor, Actor* trap)
{
    const bool isOwnTrap = trap && trap->Summoner && trap->SummonEffectNode == this && IsTrapNode();
    if (isOwnTrap && actor.State == ActorState::Alive && trap->State == ActorState::Alive &&
        ActorExt::IsEnemy(*trap, actor) && !BattleEnd())
        ActorManager::I().ActorDie(*trap);
}

} // namespace Velmora
