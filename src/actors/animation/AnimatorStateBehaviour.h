#pragma once

#include "engine/animation/AnimatorStateInfo.h"
#include "shell/Prelude.h"

namespace Engine {
class Animator;
}

namespace Velmora {

// (state, layer)
using AnimatorStateEvent = Event<const AnimatorStateInfo&, int>;
// (hash of the state machine's path)
using AnimatorStateMachineEvent = Event<int>;

// Lets any code hear the state callbacks of the animator on the same object, typically to go on when a clip has ended.
// Only states that carry GeneralAnimatorStateMachineBehaviour (or GainCellAniSM) in their controller report to it.
class AnimatorStateBehaviour final : public Behaviour {
public:
    enum class StateType : int32_t {
        OnStateEnter = 0,
        OnStateExit = 1,
        OnStateIK = 2,
        OnStateMachineEnter = 3,
        OnStateMachineExit = 4,
        OnStateMove = 5,
        OnStateUpdate = 6,
    };
    using StateListener = std::function<void(const AnimatorStateInfo&, int)>;

    // Adds the relay if the animator has none; the two state-machine types are ignored. The listener lives as long as
    // the animator, so it may capture a behaviour on the same object or above. For any other, name it as `owner`.
    static void Regist(Animator& animator, StateType type, StateListener listener, const Object* owner = nullptr);
    // For the two state-machine types only.
    void Regist(StateType type, std::function<void(int)> listener);

    AnimatorStateEvent onStateEnter;
    AnimatorStateEvent onStateExit;
    AnimatorStateEvent onStateIK;
    AnimatorStateMachineEvent onStateMachineEnter;
    AnimatorStateMachineEvent onStateMachineExit;
    AnimatorStateEvent onStateMove;

    void StateEnter(const AnimatorStateInfo& state, int layer) { onStateEnter(state, layer); }
    void StateExit(const AnimatorStateInfo& state, int layer) { onStateExit(state, layer); }
    void StateIK(const AnimatorStateInfo& state, int layer) { onStateIK(state, layer); }
    void StateMove(const AnimatorStateInfo& state, int layer) { onStateMove(state, layer); }
    void StateUpdate(const AnimatorStateInfo& state, int layer) { onStateUpdate(state, layer); }
    void StateMachineEnter(int hash) { onStateMachineEnter(hash); }
    void StateMachineExit(int hash) { onStateMachineExit(hash); }

    // False until the first update listener is registered on any relay, and true from then on for the rest of the
    // process, whatever is removed or destroyed later. A state sends its updates in every frame and almost nothing
    // listens to them, so until then they need not be passed to a relay at all.
    static bool UpdatesHeard() { return s_updatesHeard; }

private:
    // Listened to only through Regist, which notes that updates are heard.
    AnimatorStateEvent onStateUpdate;
    static inline bool s_updatesHeard = false;
};

using AnimatorStateBehaviourExt = AnimatorStateBehaviour;

} // namespace Velmora
