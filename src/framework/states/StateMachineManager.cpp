/*
 * Ticks machines held under their unique names and destroys those that are removed.
 */
#include "framework/states/StateMachineManager.h"

namespace Dravik {

void StateMachineManager::Add(Ref<StateMachine> sm)
{
    if (sms.ContainsKey(sm->Name))
        Fail("state machine name conflict: {}", sm->Name);
    sms.Set(sm->Name, sm);
}

void StateMachineManager::Del(const std::string& name)
{
    if (StateMachine* sm = Get(name)) {
        sms.Remove(name);
        sm->Destroy();
    }
}

void StateMachineManager::Clear()
{
    for (const std::string& name : sms.KeyArray())
        Del(name);
}

void StateMachineManager::OnTimeElapsed(int te)
{
    // Machines count in seconds, so a te of 16 reaches them as 0.016.
    for (const Ref<StateMachine>& sm : sms.ValueArray())
        sm->Run(static_cast<float>(te) / 1000);
}

} // namespace Dravik
