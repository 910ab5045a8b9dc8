#pragma once

#include "framework/collections/StableDictionary.h"
#include "framework/states/State.h"
#include "framework/states/StateTransition.h"

#include <string>
#include <vector>

namespace Dravik {

// A machine of named states, built with NewState and Trans and then started. A tick either takes the first transition
// out of the current state whose condition holds, or runs that state's own action; never both, and without
// allocating. Any action may pause or destroy the machine, and the tick then stops.
class StateMachine : public Object {
    // What a tick reads, beside the object's header, because machines are ticked by the hundred. The current state
    // holds its own ways out, so a tick looks up no name.
    bool running = false;
    Ref<State> curState;
    // See ReadsAlso.
    const void* alsoRead = nullptr;

public:
    explicit StateMachine(std::string name) : Name(std::move(name)) {}

    // A state of the same name is replaced in its place.
    State& NewState(const std::string& name);
    // Counts from the next Start.
    StateTransition& Trans();
    void SetDefaultState(const std::string& name);
    State* operator[](const std::string& name) const { return states[name].Get(); }

    // Checks and indexes the transitions, chooses the start state and runs. A current state stays current.
    virtual void Start();
    // Stops, and forgets the transitions and the current state.
    virtual void Destroy();
    virtual void Pause() { running = false; }
    virtual void Resume() { running = true; }
    // One tick of `te` seconds. Tells whether a transition was taken.
    virtual bool Run(float te);
    // Ticks until a tick takes no transition.
    virtual void Run2Stable(float te);

    // What a tick reads hangs in a chain of blocks, each found through the one before: the current state, its list of
    // ways out, the ways, and the callbacks that they call. Prefetch asks memory for one link of it, the current state
    // at step 0 and at each later step what hangs off the blocks that the step before asked for. A caller that ticks
    // machines by the hundred takes the steps for the machines a few turns ahead, one turn apart and the last for the
    // next machine, so that a step finds its blocks arrived and no tick waits for one link after another. It changes
    // nothing, and asks for nothing while the machine is stopped.
    static constexpr int PrefetchSteps = 5;
    void Prefetch(int step) const;
    // A block that the actions and conditions read in every tick besides that chain, such as the variables that they
    // share: Prefetch asks for its first line with the current state. It is only ever asked for, which reads nothing,
    // so it may outlive the block.
    void ReadsAlso(const void* block) { alsoRead = block; }

    // A copy that has not been started. Its actions share their captured variables with this machine's.
    virtual Ref<StateMachine> Clone(const std::string& newName) const;
    virtual void LogAllStates(const State::Logger& logger);
    // Copies the states and transitions of `sm` into this machine.
    virtual void MergeWith(const StateMachine& sm);

    // Empty before the first tick and after Destroy.
    const std::string& CurrentState() const;
    bool IsRunning() const { return running; }

    const std::string Name;

private:
    void ExpandTransitions();
    void IndexTransitions();
    void ChooseStartState();
    State& RequireStartState() const;
    bool CheckTransitions(float te);
    void Take(const StateTransition& transition);

    StableDictionary<std::string, Ref<State>> states;
    std::vector<Ref<StateTransition>> allTrans;
    std::string StartState;
};

// In the header, so that a loop over the steps with a known step comes down to the few loads and requests of each.
inline void StateMachine::Prefetch(int step) const
{
    const State* state = curState.Get();
    if (!running || !state)
        return;
    const auto ask = [](const void* address) { __builtin_prefetch(address); };
    const Snapshot<Ref<StateTransition>>& ways = state->m_waysOut;
    switch (step) {
    case 0:
        ask(&state->DoRun);
        ask(alsoRead);
        break;
    case 1:
        ask(ways.Address());
        ask(state->DoRun.Address());
        break;
    case 2: ask(ways.begin()); break;
    case 3:
        for (const Ref<StateTransition>& way : ways)
            ask(&way->RunTime);
        break;
    case 4:
        for (const Ref<StateTransition>& way : ways) {
            ask(way->RunTime.Address());
            ask(way->TransitionCondition.Address());
        }
        break;
    default: break;
    }
}

} // namespace Dravik
