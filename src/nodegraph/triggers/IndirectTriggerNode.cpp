/*
 * Narrows the parent's events to the one this node waits for, then fires the children with the
 * actors that remain. An event equal to event_id passes its whole list, while a plain Hit passes
 * only actors that make it a special hit.
 */
#include "nodegraph/triggers/IndirectTriggerNode.h"

#include "actors/ActorExt.h"
#include "data/rows/NodeRows.h"
#include "progress/Player.h"

namespace Velmora {
namespace {

// Whether a hit on this actor is the special kind of hit that a trigger waits for.
bool IsSpecialHit(NodeEvent wanted, const Actor& actor)
{
    switch (wanted) {
    case NodeEvent::HitDebuffEnemy: return ActorExt::ExistDebuff(actor);
    case NodeEvent::HitEliteOrBoss: return ActorExt::IsEliteOrBoss(Require(actor.Csv));
    case NodeEvent::HitHealEnemy: return actor.HP == actor.MaxHP;
    default: return false;
    }
}

} // namespace

void IndirectTriggerNode::TriggerEvent(Actor* sender, NodeEvent eve, const ActorList& actors)
{
    if (eve == Row().event_id) {
        FireAt(sender, actors);
    } else if (eve == NodeEvent::Hit) {
        ActorList special;
        for (const Ref<Actor>& actor : actors)
            if (IsSpecialHit(Row().event_id, *actor))
                special.push_back(actor);
        FireAt(sender, special);
    }
}

void IndirectTriggerNode::FireAt(Actor* sender, const ActorList& actors)
{
    if (actors.empty())
        return;
    Player& player = Player::I();
    // One roll decides for the whole list: a chance of 0.25 drops rolls below 25. At zero no
    // number is drawn, so the battle's random sequence stays unchanged.
    const float missChance = player.IndirectTriggerMissProbability;
    if (missChance > 0 && static_cast<float>(player.BattleDRandom.Next(0, 100)) < missChance * 100)
        return;
    Fire<IActorEffect>(sender, actors);
}

} // namespace Velmora
