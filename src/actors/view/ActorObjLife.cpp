// Birth, rebirth and death of a view. A request for a state that the view lacks ends inside the call, so each of these
// may find the view released when the request returns.

#include "actors/Actor.h"
#include "actors/ai/AIExt.h"
#include "actors/animation/AnimationBaseMachine.h"
#include "actors/animation/AnimationStatesManager.h"
#include "actors/view/ActorObj.h"
#include "battlefield/AINavMeshMgr.h"
#include "battlefield/MapScene.h"
#include "data/rows/ActorRows.h"
#include "engine/physics/Collider.h"
#include "progress/Player.h"
#include "shell/EventHub.h"

namespace Velmora {
namespace {

constexpr float DeathDimSeconds = 0.2f;

} // namespace

EntityState* ActorObj::PlayerStateAnimation(const std::string& animationstateName,
                                            const AnimationStateAddFlag& addFlags, float duration)
{
    return AnimationStatesManager::I().SetMachineState(Actor->UID, animationstateName, addFlags, duration);
}

void ActorObj::Born()
{
    EnterGhostLayer(true);
    EnableCollider(false);
    PlayerStateAnimation(AnimationStateName::Born);
}

void ActorObj::OnActorBornAnimationEnd()
{
    const bool wasDead = Actor->IsDead();
    EventHub::I().NotifyOnAfterActorBorn(*this);
    // One that a listener has just removed stays dead.
    if (!active || (Actor->IsDead() && !wasDead))
        return;
    EnableCollider(true);
    EnterGhostLayer(false);
    Actor->State = ActorState::Alive;
    PlayerStateAnimation(AnimationStateName::Idle, {}, -1);
}

void ActorObj::Reborn()
{
    Owner().SetActive(true);
    EnableCollider(false);
    PlayerStateAnimation(AnimationStateName::Reborn);
}

void ActorObj::RebornEnd()
{
    AIExt::StartAI(*Actor);
    Map->AINavMeshMgr->AddActorNav(*this);
    EnableCollider(true);
    EventHub::I().NotifyOnAfterReBornAnimationEnd(*this);
    Actor->State = ActorState::Alive;
}

void ActorObj::OnRemove(const std::string& reason)
{
    if (reason == "win" || reason == "noani")
        ReleaseActorObj();
    else
        ActorDie(reason);
}

void ActorObj::ActorDie(const std::string& reason)
{
    if (Actor->IsChillState)
        OnActorFreeze(false);
    // A corpse must not hurt the player, stand in the way or swallow bullets.
    EnableCollider(false);

    const std::string& state = reason == "skill" ? AnimationStateName::Skill : AnimationStateName::Die;
    if (!PlayerStateAnimation(state, {.IgnoreFreeze = true})) {
        if (!ShowsPlayer() && Actor->actorType == ActorType::Unit)
            EventHub::I().NotifyOnAddActorEffect(*Actor, DeathExplosionEffect, true);
        if (!Actor->Csv->animationControl)
            ReleaseActorObj();
    }
    if (ShowsPlayer() && Map)
        Map->PlayerDieLight(*this, DeathDimSeconds);
}

void ActorObj::OnActorSkillAnimationEnd()
{
    if (Actor->IsDead())
        ReleaseActorObj();
}

void ActorObj::EvokeFailUI()
{
    if (const Player* player = Actor ? Actor->As<Player>() : nullptr) {
        // An endless run can only end in death, and counts as won once it has gone far enough.
        const bool win = player->EndlessMode && player->CurFinishedLevelCount() >= Player::EndlessBasicLevelCount;
        EventHub::I().NotifyBattleResult(win, false);
    }
}

void ActorObj::ReleaseActorObj()
{
    if (active)
        GroupObjectPool<ActorObj>::I().Release(*this);
}

void ActorObj::HideActor()
{
    if (!active)
        return;
    ReleaseActorObj();
    AIExt::StopAI(*Actor);
    if (Map)
        Map->AINavMeshMgr->PauseActorNav(*this);
}

void ActorObj::EnterGhostLayer(bool enter)
{
    if (!active || Actor->actorType != ActorType::Unit)
        return;
    if (enter)
        Owner().SetLayer(GhostLayer);
    else
        Owner().SetLayer(layer);
    Actor->IsGhost = enter;
    if (GhostCollider)
        GhostCollider->Owner().SetActive(enter);
}

void ActorObj::EnableCollider(bool enable)
{
    if (Collider)
        Collider->SetEnabled(enable);
}

} // namespace Velmora
