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
    for (size_t i = 0; i < machines.size(); ++i) {
        if (i + PrefetchDistance < machines.size())
            Prefetch(machines[i + PrefetchDistance].Get());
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
