/*
 * Runs one countdown per timed child and triggers the child when it elapses. Attaching adds the
 * countdown and detaching removes it; without a living player the countdowns stand still.
 */
#include "nodegraph/BrainNode.h"

#include "progress/Player.h"

namespace Velmora {
namespace {

Player* LivingPlayer()
{
    Player* player = Player::GetPlayer();
    return player && !player->IsDead() ? player : nullptr;
}

} // namespace

BrainNode::BrainNode()
{
    SetIsConnectWithBrain(true);
}

void BrainNode::AttachChildNode(SkillNode& child)
{
    // A child without a positive interval gets no countdown, so UpDate never fires it.
    if (const float interval = child.GetInterval(Player::GetPlayer()); interval > 0)
        CountDic.Add(child).Restart(interval);
}

void BrainNode::DetachFromChildNode(SkillNode& child)
{
    CountDic.Remove(child);
}

void BrainNode::UpDate(float deltaTime)
{
    Player* player = LivingPlayer();
    if (!player)
        return;
    CountDic.ForEach([&](SkillNode& child, NodeCount& count) {
        // The interval is asked for on every tick, not remembered from attaching.
        if (!count.Advance(child.GetInterval(player), deltaTime))
            return;
        if (auto* trigger = child.As<INoActorTrigger>())
            trigger->Trigger(player);
    });
}

void BrainNode::ClearCount()
{
    if (const Player* player = LivingPlayer())
        CountDic.ForEach([&](SkillNode& child, NodeCount& count) { count.Restart(child.GetInterval(player)); });
}

} // namespace Velmora
