/*
 * Builds one edge of a state machine through chainable setters: its ends, the condition for taking
 * it and the callbacks for elapsed time and reset.
 */
#include "framework/states/StateTransition.h"

namespace Dravik {

StateTransition& StateTransition::From(std::string s)
{
    FromState = std::move(s);
    return *this;
}

StateTransition& StateTransition::To(std::string s)
{
    ToState = std::move(s);
    return *this;
}

StateTransition& StateTransition::When(SharedCallback<bool(State&)> condition)
{
    TransitionCondition = std::move(condition);
    return *this;
}

StateTransition& StateTransition::OnTimeElapsed(SharedCallback<void(float)> runTime)
{
    RunTime = std::move(runTime);
    return *this;
}

StateTransition& StateTransition::OnReset(SharedCallback<void()> reset)
{
    Reset = std::move(reset);
    return *this;
}

Ref<StateTransition> StateTransition::Clone() const
{
    // Cloned callbacks share their captured variables, so a counter kept in one is common to the
    // copies, as when a source of a|b is split.
    Ref<StateTransition> copy = Make<StateTransition>();
    copy->FromState = FromState;
    copy->ToState = ToState;
    copy->TransitionCondition = TransitionCondition;
    copy->RunTime = RunTime;
    copy->Reset = Reset;
    return copy;
}

} // namespace Dravik
