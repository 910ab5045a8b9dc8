/*
 * Plays the opening animation or removes the object when a chest is used or a key picked up. The
 * base classes decide when InteractEffect runs. The chests that vanish stay until OnChestOpen
 * arrives and act on it only if it names their own owner, since the event reaches every listening
 * chest.
 */
#include "skills/mapobjects/Chests.h"

#include "actors/ActorManager.h"
#include "actors/animation/AnimationNames.h"
#include "actors/animation/AnimationStatesManager.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "ui/audio/SoundManager.h"

namespace Velmora {

namespace {

void PlayOpening(const Actor& chest)
{
    AnimationStatesManager::I().SetMachineState(chest.UID, AnimationStateName::Active);
}

void RemoveUsed(Actor& actor)
{
    ActorManager::I().RemoveActor(actor, "Die");
}

} // namespace

void ChestBox::InteractEffect(Actor* /*actor*/)
{
    PlayOpening(*Owner);
    AfterEffect();
}

bool ChestBoxNeedKey::CheckInteract(const Actor* actor) const
{
    // The key count is tested here because InteractEffect takes a key without looking at it.
    return IsPlayer(actor) && Player::I().DoorKey > 0;
}

void ChestBoxNeedKey::InteractEffect(Actor* /*actor*/)
{
    PlayOpening(*Owner);
    PlayerManager::I().ConsumeDoorKey(1);
    AfterEffect();
}

void ChestBoxNeedKey::OnChestOpen(Actor* actor)
{
    if (IsOwner(actor))
        RemoveUsed(*Owner);
}

void ChestBoxSelectReward::InteractEffect(Actor* /*actor*/)
{
    PlayOpening(*Owner);
    SoundManager::I().PlaySE("chestopen", false);
    AfterEffect();
}

void ChestBoxSelectReward::OnChestOpen(Actor* actor)
{
    if (IsOwner(actor))
        RemoveUsed(*Owner);
}

void DoorKey::InteractEffect(Actor* /*actor*/)
{
    PlayerManager::I().GetDoorKey(1);
    RemoveUsed(*Owner);
    AfterEffect();
}

} // namespace Velmora
