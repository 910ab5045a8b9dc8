#include "actors/animation/RelayStateBehaviours.h"

#include "actors/animation/AnimatorStateBehaviour.h"
#include "engine/animation/Animator.h"

namespace Velmora {

void GainCellAniSM::OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer)
{
    if (auto* relay = animator.Owner().Get<AnimatorStateBehaviour>())
        relay->StateExit(state, layer);
}

void GeneralAnimatorStateMachineBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer)
{
    if (auto* relay = animator.Owner().Get<AnimatorStateBehaviour>())
        relay->StateEnter(state, layer);
}

void GeneralAnimatorStateMachineBehaviour::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer)
{
    if (auto* relay = animator.Owner().Get<AnimatorStateBehaviour>())
        relay->StateUpdate(state, layer);
}

} // namespace Velmora
