/*
 * Hooks listeners onto the relay component on an animator's object, creating it on first use. The
 * static overload picks one event by state type and, for updates, also raises the process-wide
 * flag that lets states start passing updates on.
 */
#include "actors/animation/AnimatorStateBehaviour.h"

#include "engine/animation/Animator.h"

namespace Velmora {

void AnimatorStateBehaviour::Regist(Animator& animator, StateType type, StateListener listener, const Object* owner)
{
    AnimatorStateBehaviour& relay = animator.Owner().GetOrAdd<AnimatorStateBehaviour>();
    // Moves the listener out of the parameter, which works because at most one case runs per call.
    const auto listen = [&](AnimatorStateEvent& event) { event.Add(owner, std::move(listener)); };
    switch (type) {
    case StateType::OnStateEnter: return listen(relay.onStateEnter);
    case StateType::OnStateExit: return listen(relay.onStateExit);
    case StateType::OnStateIK: return listen(relay.onStateIK);
    case StateType::OnStateMove: return listen(relay.onStateMove);
    case StateType::OnStateUpdate:
        // The only place where updates come to be heard.
        s_updatesHeard = true;
        return listen(relay.onStateUpdate);
    case StateType::OnStateMachineEnter:
    case StateType::OnStateMachineExit: return;
    }
}

void AnimatorStateBehaviour::Regist(StateType type, std::function<void(int)> listener)
{
    // State-machine listeners go straight to the public events, without an owner.
    if (type == StateType::OnStateMachineEnter)
        onStateMachineEnter.Add(std::move(listener));
    else if (type == StateType::OnStateMachineExit)
        onStateMachineExit.Add(std::move(listener));
}

} // namespace Velmora
