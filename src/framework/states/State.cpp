/*
 * Sets a state's actions through chainable setters, stores its scratch values and copies it.
 */
#include "framework/states/State.h"

namespace Dravik {

State& State::Run(SharedCallback<void(State&, float)> doRun)
{
    DoRun = std::move(doRun);
    return *this;
}

State& State::OnRunIn(SharedCallback<void(State*)> runIn)
{
    RunIn = std::move(runIn);
    return *this;
}

State& State::OnRunOut(SharedCallback<void()> runOut)
{
    RunOut = std::move(runOut);
    return *this;
}

State& State::AsDefault(bool b)
{
    IsDefault = b;
    return *this;
}

void State::SetData(std::string_view k, std::any v)
{
    if (const auto found = data.find(k); found != data.end())
        found->second = std::move(v);
    else
        data.emplace(k, std::move(v));
}

Ref<State> State::Clone() const
{
    Ref<State> copy = Make<State>(Name);
    copy->DoRun = DoRun;
    copy->RunIn = RunIn;
    copy->RunOut = RunOut;
    copy->IsDefault = IsDefault;
    return copy;
}

void State::Log(Logger logger)
{
    // The capture takes the present RunIn before OnRunIn replaces it, so the logger wraps the old
    // action. An entry action set later drops the logging too, and a second Log call adds a second
    // report per entry.
    OnRunIn([logger = std::move(logger), runIn = RunIn](State* state) {
        logger(state ? " => " + state->Name : "null ");
        runIn(state);
    });
}

} // namespace Dravik
