#include "battlefield/AIStateMachineManager.h"

#include "engine/Prefetch.h"
#include "shell/GameDriver.h"

namespace Velmora {

void AIStateMachineManager::Init()
{
    Component::Init();
    GameDriver::I().RegUpdate(*this, true);
}

void AIStateMachineManager::OnUpdate(float deltaTime)
{
    const Snapshot<Ref<StateMachine>> machines = sms.ValueArray();
    const size_t count = machines.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + PrefetchDistance < count)
            Prefetch(machines[i + PrefetchDistance].Get());
        // The machine whose state is asked for at step 0 arrived a few turns ago, and each nearer one takes the next
        // step down its chain.
        for (int step = 0; step < StateMachine::PrefetchSteps; ++step) {
            if (const size_t ahead = i + StateMachine::PrefetchSteps - step; ahead < count)
                machines[ahead]->Prefetch(step);
        }
        machines[i]->Run(deltaTime);
    }
}

StateMachine* AIStateMachineManager::Get(const std::string& name) const
{
    return sms[name].Get();
}

void AIStateMachineManager::Add(StateMachine& sm)
{
    if (sms.ContainsKey(sm.Name))
        Fail("state machine name conflict: {}", sm.Name);
    sms.Set(sm.Name, sm);
}

void AIStateMachineManager::Del(const std::string& name)
{
    if (const Ref<StateMachine> machine = sms[name]) {
        sms.Remove(name);
        machine->Destroy();
    }
}

void AIStateMachineManager::Clear()
{
    for (const std::string& name : sms.KeyArray())
        Del(name);
}

} // namespace Velmora
