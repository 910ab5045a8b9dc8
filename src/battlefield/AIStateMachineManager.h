#pragma once

#include "framework/collections/StableDictionary.h"
#include "framework/core/Component.h"
#include "framework/states/StateMachine.h"
#include "shell/Prelude.h"
#include "shell/Updates.h"

#include <vector>

namespace Velmora {

// The enemies' state machines by name. It runs them in every unfrozen frame, in the order in which they were added.
class AIStateMachineManager final : public Component, public IUpdate {
public:
    ~AIStateMachineManager() override;

    void Init() override;
    void OnUpdate(float deltaTime) override;

    StateMachine* Get(const std::string& name) const;
    // Throws when the name is taken.
    void Add(StateMachine& sm);
    // Also destroys the machine.
    void Del(const std::string& name);
    void Clear();

private:
    // Lets go of the machines deleted in a walk, which it held till its end.
    void EndWalk();

    StableDictionary<std::string, Ref<StateMachine>> sms;
    // The machines in the order of `sms` as a walk finds them, by pointer: a list of Refs, taken anew after each birth
    // or death, would write to every machine once as it was taken and once as it was let go.
    std::vector<StateMachine*> m_walk;
    bool m_walkStale = false;
    bool m_walking = false;
    // Those of `m_walk` deleted while it is walked, which it still reaches and ticks as they stand at their turn.
    std::vector<Ref<StateMachine>> m_deleted;
};

} // namespace Velmora
