/*
 * Ties name strings to the C++ types of the actor behaviours, so that content can ask for a type
 * by its name. Plain behaviours go into the registry that the caller passes in, while animator
 * state behaviours go into StateBehaviours, which is reached through static calls. The work is one
 * pass of Add calls that keeps no state of its own.
 */
#include "actors/ActorBehaviours.h"

#include "actors/animation/ActorAnimationStateEventBroadcast.h"
#include "actors/animation/AnimatorStateBehaviour.h"
#include "actors/animation/BulletAniStateBehaviours.h"
#include "actors/animation/RelayStateBehaviours.h"
#include "actors/effects/ActorEffectCtrl.h"
#include "actors/effects/ActorEffectStateBehaviors.h"
#include "actors/effects/ActorEffectUnit.h"
#include "actors/effects/HpFlyEffect.h"
#include "actors/view/ActorHud.h"
#include "actors/view/OrganObj.h"
#include "engine/scene/BehaviourRegistry.h"

namespace Velmora {

void RegisterActorBehaviours(BehaviourRegistry& registry)
{
    registry.Add<ActorAnimationStateEventBroadcast>("ActorAnimationStateEventBroadcast");
    registry.Add<ActorEffectCtrl>("ActorEffectCtrl");
    registry.Add<ActorEffectUnit>("ActorEffectUnit");
    registry.Add<ActorHud>("ActorHud");
    registry.Add<AnimatorStateBehaviour>("AnimatorStateBehaviour");
    registry.Add<HpFlyEffect>("HpFlyEffect");
    registry.Add<OrganObj>("OrganObj");

    // These entries do not touch `registry`: a second registry would get the plain behaviours
    // above but not a separate set of these.
    StateBehaviours::Add<ActorEffectBornStateBehavior>("ActorEffectBornStateBehavior");
    StateBehaviours::Add<ActorEffectDeathStateBehavior>("ActorEffectDeathStateBehavior");
    StateBehaviours::Add<ActorEffectIdleStateBehavior>("ActorEffectIdleStateBehavior");
    StateBehaviours::Add<ActorEffectReleaseStateBehavior>("ActorEffectReleaseStateBehavior");
    StateBehaviours::Add<BulletAniDestroyStatBehaviour>("BulletAniDestroyStatBehaviour");
    StateBehaviours::Add<BulletAniHitStatBehaviour>("BulletAniHitStatBehaviour");
    StateBehaviours::Add<GainCellAniSM>("GainCellAniSM");
    StateBehaviours::Add<GeneralAnimatorStateMachineBehaviour>("GeneralAnimatorStateMachineBehaviour");
}

} // namespace Velmora
