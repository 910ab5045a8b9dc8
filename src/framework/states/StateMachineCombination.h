#pragma once

#include "framework/states/StateMachine.h"

namespace Dravik {

// Several machines that are started, ticked, paused and destroyed as one. It is also a machine in its own right,
// and cannot be copied.
class StateMachineCombination final : public StateMachine {
public:
    StateMachineCombination(std::string name, std::vector<Ref<StateMachine>> machines)
        : StateMachine(std::move(name)), sms(std::move(machines))
    {
    }

    // Gives the combination one idle state, so that it can start without any of its own.
    StateMachineCombination& MakeSelfDumb();

    void Start() override;
    void Destroy() override;
    void Pause() override;
    void Resume() override;
    // Tells whether any of the machines took a transition.
    bool Run(float te) override;
    Ref<StateMachine> Clone(const std::string& newName) const override;
    void LogAllStates(const State::Logger& logger) override;
    void MergeWith(const StateMachine& sm) override;

private:
    const std::vector<Ref<StateMachine>> sms;
};

} // namespace Dravik
