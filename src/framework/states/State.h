#pragma once

#include "base/Error.h"
#include "base/Object.h"
#include "framework/collections/Snapshot.h"
#include "framework/util/SharedCallback.h"

#include <any>
#include <map>
#include <string>
#include <string_view>

namespace Dravik {
using namespace Base;

class StateTransition;

// One named state of a StateMachine: what happens on entering it, on each tick spent in it and on leaving it, and
// scratch values for those actions to share.
class State final : public Object {
public:
    using Logger = std::function<void(const std::string&)>;

    explicit State(std::string name) : Name(std::move(name)) {}

    // Runs on each tick that takes no transition, with the elapsed seconds.
    State& Run(SharedCallback<void(State&, float)> doRun);
    // Runs on entry. It gets null when the machine's first tick enters the start state, and the state otherwise.
    State& OnRunIn(SharedCallback<void(State*)> runIn);
    State& OnRunOut(SharedCallback<void()> runOut);
    State& AsDefault(bool b = true);

    void SetData(std::string_view k, std::any v);

    // A default T when there is no such value. Throws when it is of another type.
    template <class T>
    T GetData(std::string_view k) const
    {
        const auto found = data.find(k);
        if (found == data.end() || !found->second.has_value())
            return T{};
        const T* value = std::any_cast<T>(&found->second);
        if (!value)
            Fail("the value \"{}\" of state {} is of another type", k, Name);
        return *value;
    }

    // The same name, actions and default flag, without the scratch values.
    Ref<State> Clone() const;
    // From now on each entry is reported to `logger`, before the entry action runs.
    void Log(Logger logger);

    const std::string Name;
    SharedCallback<void(State&, float)> DoRun;

private:
    friend class StateMachine;

    // The machine's transitions out of this state, in their order, as its last Start indexed them. A tick reads them
    // with `DoRun`, so they share its line.
    Snapshot<Ref<StateTransition>> m_waysOut;

public:
    SharedCallback<void(State*)> RunIn;
    SharedCallback<void()> RunOut;
    bool IsDefault = false;

private:
    std::map<std::string, std::any, std::less<>> data;
};

} // namespace Dravik
