#include "battlefield/AIStateMachineManager.h"

#include "shell/GameDriver.h"

namespace Velmora {

void AIStateMachineManager::Init()
{
    Component::Init();
    GameDriver::I().RegUpdate(*this, true);
}

void AIStateMachineManager::OnUpdate(float deltaTime)
{
    for (const Ref<StateMachine>& machine : sms.ValueArray())
        machine->Run(deltaTime);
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
