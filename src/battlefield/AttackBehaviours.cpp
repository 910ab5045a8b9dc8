/*
 * Ties names to the component types of attacks, and animation states to methods of the effects
 * they belong to. The state behaviours keep no data: when a state is entered or left, they look
 * for the effect from the animator upwards and call one method on it.
 */
#include "battlefield/AttackBehaviours.h"

#include "actors/animation/BulletAniStateBehaviours.h"
#include "battlefield/bullets/BulletAniEffectControl.h"
#include "battlefield/bullets/BulletObj.h"
#include "battlefield/bullets/ProjectileNodeObj.h"
#include "battlefield/effects/ActorRayEffect.h"
#include "battlefield/effects/AreaEffect.h"
#include "battlefield/effects/AreaUnitEffect.h"
#include "battlefield/effects/BeamObj.h"
#include "battlefield/effects/MeleeFanShapeHit.h"
#include "battlefield/effects/MeleeHitAnimationCtrl.h"
#include "engine/animation/Animator.h"

namespace Velmora {

namespace {

// Calls a method of the effect on or above the animator when the state is left.
template <class Effect, void (Effect::*Method)()>
class CallOnExit : public StateBehaviour {
public:
    // The method is a template argument, so each pairing of effect and method is a type of its own
    // and needs no constructor arguments when registered.
    void OnStateExit(Animator& animator, const AnimatorStateInfo& /*state*/, int /*layer*/) override
    {
        Call(animator, Method);
    }

protected:
    // The method is passed in again so that a derived class can call a different one on entry.
    // Without an effect above the animator, nothing happens.
    static void Call(Animator& animator, void (Effect::*method)())
    {
        if (auto* effect = animator.Owner().GetInParents<Effect>())
            (effect->*method)();
    }
};

// Adds a call on entry to the inherited one on exit, so the effect hears of both ends of its death
// state.
class AreaUnitEffectDeathStateBehaviour final : public CallOnExit<AreaUnitEffect, &AreaUnitEffect::DeathEnd> {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/, int /*layer*/) override
    {
        Call(animator, &AreaUnitEffect::DeathEnter);
    }
};

} // namespace

void RegisterAttackBehaviours(BehaviourRegistry& registry)
{
    registry.Add<ActorRayEffect>("ActorRayEffect");
    registry.Add<AreaEffect>("AreaEffect");
    registry.Add<AreaUnitEffect>("AreaUnitEffect");
    registry.Add<AreaUnitEffectCtrl>("AreaUnitEffectCtrl");
    registry.Add<BeamObj>("BeamObj");
    registry.Add<BulletAniEffectControl>("BulletAniEffectControl");
    registry.Add<BulletObj>("BulletObj");
    registry.Add<MeleeAniMessage>("MeleeAniMessage");
    registry.Add<MeleeFanShapeHit>("MeleeFanShapeHit");
    registry.Add<MeleeHitAnimationCtrl>("MeleeHitAnimationCtrl");
    registry.Add<NormalProjectileNodeObj>("NormalProjectileNodeObj");

    using Swing = MeleeHitAnimationCtrl;
    // Only marks the state: nothing waits for the end of a birth.
    StateBehaviours::Add<StateBehaviour>("AreaGroundEffectBornStateBehaviour");
    StateBehaviours::Add<CallOnExit<AreaEffect, &AreaEffect::EndEffect>>("AreaGroundEffectDeathStateBehaviour");
    StateBehaviours::Add<AreaUnitEffectDeathStateBehaviour>("AreaUnitEffectDeathStateBehaviour");
    // Registered name and class differ here, so a search for one does not find the other.
    StateBehaviours::Add<BulletAniHitStatBehaviour>("BulletAniDeathStatBehaviour");
    // Both sweep states use the same effect class and differ only in the method called on exit.
    StateBehaviours::Add<CallOnExit<Swing, &Swing::DeathEnd>>("MeleeAniDeathStateBehavior");
    StateBehaviours::Add<CallOnExit<Swing, &Swing::IdleEnd>>("MeleeAniIdleStateBehavior");
}

} // namespace Velmora
