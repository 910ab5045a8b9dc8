/*
 * Forwards state callbacks from an animator's controller to the relay on its object. Both classes
 * reach it through RelayOf, which remembers a relay once found.
 */
#include "actors/animation/RelayStateBehaviours.h"

#include "actors/animation/AnimatorStateBehaviour.h"
#include "engine/animation/Animator.h"

namespace Velmora {

AnimatorStateBehaviour* GainCellAniSM::RelayOf(Animator& animator)
{
    // Only a hit is remembered. Without a relay the lookup is repeated at the next callback, so
    // one that Regist adds later is still found.
    if (!m_relay)
        m_relay = animator.Owner().Get<AnimatorStateBehaviour>();
    return m_relay;
}

void GainCellAniSM::OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer)
{
    if (auto* relay = RelayOf(animator))
        relay->StateExit(state, layer);
}

void GeneralAnimatorStateMachineBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer)
{
    if (auto* relay = RelayOf(animator))
        relay->StateEnter(state, layer);
}

void GeneralAnimatorStateMachineBehaviour::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer)
{
    // Until something listens to updates, no relay could pass one on, so it is not looked for.
    if (!AnimatorStateBehaviour::UpdatesHeard())
        return;
    if (auto* relay = RelayOf(animator))
        relay->StateUpdate(state, layer);
}

} // namespace Velmora
