#pragma once

#include "framework/collections/StableDictionary.h"
#include "framework/core/Component.h"
#include "framework/states/StateMachine.h"
#include "shell/Prelude.h"
#include "shell/Updates.h"

namespace Velmora {

// The enemies' state machines by name. It runs them in every unfrozen frame, in the order in which they were added.
class AIStateMachineManager final : public Component, public IUpdate {
public:
    void Init() override;
    void OnUpdate(float deltaTime) override;

    StateMachine* Get(const std::string& name) const;
    // Throws when the name is taken.
    void Add(StateMachine& sm);
    // Also destroys the machine.
    void Del(const std::string& name);
    void Clear();

private:
    StableDictionary<std::string, Ref<StateMachine>> sms;
};

} // namespace Velmora
