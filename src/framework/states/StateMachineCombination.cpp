/*
 * Passes start, tick and stop calls on to the member machines and to its own base machine. Start
 * begins with its own, so a combination without a start state fails before a member has started;
 * Destroy, Pause and Resume take the members first.
 */
#include "framework/states/StateMachineCombination.h"

namespace Dravik {

namespace {

[[noreturn]] void FailUnsupported()
{
    Fail("StateMachineCombination does not support this feature");
}

} // namespace

StateMachineCombination& StateMachineCombination::MakeSelfDumb()
{
    NewState("dumb").AsDefault();
    Trans().From("dumb").To("dumb");
    return *this;
}

void StateMachineCombination::Start()
{
    StateMachine::Start();
    for (const Ref<StateMachine>& sm : sms)
        sm->Start();
}

void StateMachineCombination::Destroy()
{
    for (const Ref<StateMachine>& sm : sms)
        sm->Destroy();
    StateMachine::Destroy();
}

void StateMachineCombination::Pause()
{
    for (const Ref<StateMachine>& sm : sms)
        sm->Pause();
    StateMachine::Pause();
}

void StateMachineCombination::Resume()
{
    for (const Ref<StateMachine>& sm : sms)
        sm->Resume();
    StateMachine::Resume();
}

bool StateMachineCombination::Run(float te)
{
    bool changed = false;
    for (const Ref<StateMachine>& sm : sms)
        changed |= sm->Run(te);
    // Neither |= nor this order of the operands skips a tick: each member and the base machine run
    // even when a change is already known.
    return StateMachine::Run(te) || changed;
}

void StateMachineCombination::LogAllStates(const State::Logger& logger)
{
    StateMachine::LogAllStates(logger);
    for (const Ref<StateMachine>& sm : sms)
        sm->LogAllStates(logger);
}

Ref<StateMachine> StateMachineCombination::Clone(const std::string&) const
{
    FailUnsupported();
}

void StateMachineCombination::MergeWith(const StateMachine&)
{
    FailUnsupported();
}

} // namespace Dravik
