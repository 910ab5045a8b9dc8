/*
 * Prepares a graph of named states and walks it one tick at a time. Start splits, checks and
 * indexes the transitions and picks the start state. Run then enters that state if there is no
 * current one and lets CheckTransitions try the ways out; Take carries out the first that holds,
 * and otherwise the state's own action runs. Since actions may pause or destroy the machine,
 * running is tested again at several points within a tick.
 */
#include "framework/states/StateMachine.h"

#include "framework/collections/Sequence.h"
#include "framework/util/Texts.h"

namespace Dravik {

State& StateMachine::NewState(const std::string& name)
{
    const Ref<State> state = Make<State>(name);
    // The replacement leaves by the ways of the state that it replaces until the next Start indexes them anew.
    if (const State* replaced = states[name].Get())
        state->m_waysOut = replaced->m_waysOut;
    states.Set(name, state);
    // Without this the machine would stay in the replaced object, which states no longer holds.
    if (curState && curState->Name == name)
        curState = state;
    return *state;
}

StateTransition& StateMachine::Trans()
{
    return *allTrans.emplace_back(Make<StateTransition>());
}

void StateMachine::SetDefaultState(const std::string& name)
{
    states[name]->IsDefault = true;
}

const std::string& StateMachine::CurrentState() const
{
    static const std::string none;
    return curState ? curState->Name : none;
}

void StateMachine::Start()
{
    // Expansion comes first, since indexing refuses a source such as a|b that names no state.
    ExpandTransitions();
    IndexTransitions();
    ChooseStartState();
    running = true;
}

void StateMachine::Destroy()
{
    running = false;
    allTrans.clear();
    curState = nullptr;
}

void StateMachine::ExpandTransitions()
{
    std::vector<Ref<StateTransition>> expanded;
    std::erase_if(allTrans, [&expanded](const Ref<StateTransition>& transition) {
        if (transition->FromState.find('|') == std::string::npos)
            return false;
        // A source of idle|walk yields two copies, one per name. They go to the end of allTrans,
        // so they are tried after the transitions with a single source.
        for (std::string& source : FC::StringToStringList(transition->FromState, "|")) {
            if (!source.empty())
                expanded.emplace_back(transition->Clone())->From(std::move(source));
        }
        return true;
    });
    allTrans.insert(allTrans.end(), expanded.begin(), expanded.end());
}

void StateMachine::IndexTransitions()
{
    for (const Ref<State>& state : states.Values())
        state->m_waysOut = {};
    for (const Ref<StateTransition>& transition : allTrans) {
        const auto shown = [](const std::string& name) { return name.empty() ? "null" : name.c_str(); };
        if (!states.ContainsKey(transition->FromState) || !states.ContainsKey(transition->ToState))
            Fail("invalid state transition: {} => {}", shown(transition->FromState), shown(transition->ToState));
    }
    for (const Ref<State>& state : states.Values()) {
        const std::string& name = state->Name;
        const auto leaves = [&name](const Ref<StateTransition>& transition) { return transition->FromState == name; };
        state->m_waysOut = Snapshot(Filtered(allTrans, leaves));
    }
}

void StateMachine::ChooseStartState()
{
    for (const Ref<State>& state : states.Values()) {
        if (!state->IsDefault)
            continue;
        // Clearing the old start state's flag lets a newly flagged one win: with StartState b and
        // both a and b flagged, a clears b before the loop reaches it, and a stays the start.
        if (State* previous = (*this)[StartState])
            previous->IsDefault = false;
        StartState = state->Name;
    }
    RequireStartState();
}

State& StateMachine::RequireStartState() const
{
    State* start = (*this)[StartState];
    if (!start)
        Fail("StartState is null since it's not set or the StateMachine has been destroyed.");
    return *start;
}

bool StateMachine::Run(float te)
{
    if (!running)
        return false;
    if (!curState) {
        curState = &RequireStartState();
        curState->RunIn(nullptr);
    }
    const bool changed = CheckTransitions(te);
    // There is no current state when an action destroyed the machine and started it again.
    if (running && !changed && curState)
        curState->DoRun(*curState, te);
    return changed;
}

void StateMachine::Run2Stable(float te)
{
    // Each pass spends te anew: two transitions taken with 0.1 make three ticks of 0.1.
    while (Run(te)) {
    }
}

bool StateMachine::CheckTransitions(float te)
{
    if (!running || !curState)
        return false;
    State& current = *curState;
    // A copy, because an action may start the machine anew.
    for (const Ref<StateTransition>& transition : Snapshot(current.m_waysOut)) {
        // Time is passed on before the condition is asked, so the condition can count this tick.
        // Ways behind the one taken get no time from it.
        transition->RunTime(te);
        if (!running)
            return false;
        if (transition->TransitionCondition(current)) {
            Take(*transition);
            return true;
        }
    }
    return false;
}

void StateMachine::Take(const StateTransition& transition)
{
    // The condition itself may have destroyed the machine, which leaves no current state.
    if (curState)
        curState->RunOut();
    if (!running)
        return;
    State& entered = *states[transition.ToState];
    curState = &entered;
    entered.RunIn(&entered);
    if (!running)
        return;
    // Resetting on entry lets time gathered in an earlier stay be dropped before this one counts.
    for (const Ref<StateTransition>& next : Snapshot(entered.m_waysOut))
        next->Reset();
}

Ref<StateMachine> StateMachine::Clone(const std::string& newName) const
{
    Ref<StateMachine> copy = Make<StateMachine>(newName);
    copy->MergeWith(*this);
    // MergeWith drops the default flags, so the copy is told its start state. StartState is set by
    // Start, so a machine must have been started before it is cloned.
    copy->SetDefaultState(RequireStartState().Name);
    return copy;
}

void StateMachine::MergeWith(const StateMachine& sm)
{
    for (const Ref<State>& state : sm.states.ValueArray()) {
        if (states.ContainsKey(state->Name))
            Fail("state {} already exists", state->Name);
        states.Set(state->Name, &state->Clone()->AsDefault(false));
    }
    for (const Ref<StateTransition>& transition : Snapshot(sm.allTrans))
        allTrans.push_back(transition->Clone());
}

void StateMachine::LogAllStates(const State::Logger& logger)
{
    for (const Ref<State>& state : states.Values())
        state->Log(logger);
}

} // namespace Dravik
