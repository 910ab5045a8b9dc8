#pragma once

#include "framework/core/Component.h"
#include "framework/core/IFrameDrived.h"
#include "framework/states/StateMachine.h"

namespace Dravik {

// Holds machines by name and ticks them, in the order in which they were added, from the core's tick.
class StateMachineManager final : public Component, public IFrameDrived {
public:
    // Throws when the name is taken.
    void Add(Ref<StateMachine> sm);
    StateMachine* Get(const std::string& name) const { return sms[name].Get(); }
    // Removes the machine and destroys it.
    void Del(const std::string& name);
    void Clear();

    void OnTimeElapsed(int te) override;

private:
    StableDictionary<std::string, Ref<StateMachine>> sms;
};

} // namespace Dravik
