#pragma once

#include "framework/states/State.h"

#include <string>

namespace Dravik {

// A way from one state to another, taken when its condition holds. Without a condition it never fires.
class StateTransition final : public Object {
public:
    // One state, or several joined by "|". Those of several are tested after all single ones of the same state.
    StateTransition& From(std::string s);
    StateTransition& To(std::string s);
    StateTransition& When(SharedCallback<bool(State&)> condition);
    // Runs with the elapsed seconds just before each test of the condition.
    StateTransition& OnTimeElapsed(SharedCallback<void(float)> runTime);
    // Runs when the source state is entered through a transition.
    StateTransition& OnReset(SharedCallback<void()> reset);

    Ref<StateTransition> Clone() const;

    // A tick reads these two of every way out of the current state, so they come first.
    SharedCallback<void(float)> RunTime;
    SharedCallback<bool(State&)> TransitionCondition;
    SharedCallback<void()> Reset;
    std::string FromState;
    std::string ToState;
};

} // namespace Dravik
