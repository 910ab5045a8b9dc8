#pragma once

#include "engine/animation/StateBehaviour.h"
#include "shell/Prelude.h"

// What a controller's states can carry in order to report to code on the animator's object.
namespace Velmora {

class AnimatorStateBehaviour;

// Passes a state's exit to the object's AnimatorStateBehaviour, if it has one.
class GainCellAniSM : public StateBehaviour {
public:
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

protected:
    AnimatorStateBehaviour* RelayOf(Animator& animator);

private:
    Weak<AnimatorStateBehaviour> m_relay; // an instance serves one animator
};

// Passes the entry and the updates too.
class GeneralAnimatorStateMachineBehaviour final : public GainCellAniSM {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

} // namespace Velmora
