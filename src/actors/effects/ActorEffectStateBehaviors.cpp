/*
 * Turns the state changes of an effect's animator into the next step of the unit beside it. The
 * shared OnStateExit finds the unit and tells the subclass whether the clip got to its half. Idle
 * and release act only if it did, birth and death either way.
 */
#include "actors/effects/ActorEffectStateBehaviors.h"

#include "actors/effects/ActorEffectUnit.h"
#include "engine/animation/Animator.h"

namespace Velmora {
namespace {

ActorEffectUnit* ActiveUnitOf(const Animator& animator)
{
    auto* unit = animator.Owner().Get<ActorEffectUnit>();
    // A unit already back in its pool counts as none, so a late state change cannot start a clip
    // on it.
    return unit && unit->active ? unit : nullptr;
}

} // namespace

void ActorEffectStateBehavior::OnStateExit(Animator& animator, const AnimatorStateInfo& state, int /*layer*/)
{
    if (ActorEffectUnit* unit = ActiveUnitOf(animator))
        Left(*unit, state.normalizedTime >= 0.5f);
}

void ActorEffectBornStateBehavior::Left(ActorEffectUnit& unit, bool /*playedOut*/)
{
    // A release requested during the birth goes first; an idle clip started here would play over
    // it.
    if (!unit.OnReleaseAni)
        unit.PlayRandomEffectAni(ActorEffectUnit::IdleAniName, false);
}

void ActorEffectIdleStateBehavior::Left(ActorEffectUnit& unit, bool playedOut)
{
    if (playedOut)
        unit.IdleEnd();
}

void ActorEffectReleaseStateBehavior::OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/,
                                                   int /*layer*/)
{
    if (ActorEffectUnit* unit = ActiveUnitOf(animator))
        unit->ReleaseAniEnter();
}

void ActorEffectReleaseStateBehavior::Left(ActorEffectUnit& unit, bool playedOut)
{
    if (playedOut)
        unit.AniReleaseExit();
}

void ActorEffectDeathStateBehavior::Left(ActorEffectUnit& unit, bool /*playedOut*/)
{
    unit.End();
}

} // namespace Velmora
