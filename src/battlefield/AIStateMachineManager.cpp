#include "battlefield/AIStateMachineManager.h"

#include "actors/ai/AIExt.h"
#include "engine/Prefetch.h"
#include "shell/GameDriver.h"

#include <algorithm>

namespace Velmora {

AIStateMachineManager::~AIStateMachineManager()
{
    if (AIExt::SMMgr == this)
        AIExt::SMMgr = nullptr;
}

void AIStateMachineManager::Init()
{
    Component::Init();
    GameDriver::I().RegUpdate(*this, true);
}

void AIStateMachineManager::OnUpdate(float deltaTime)
{
    if (std::exchange(m_walkStale, false))
        m_walk.assign(sms.Values().begin(), sms.Values().end());
    m_walking = true;
    const struct WalkEnd {
        AIStateMachineManager& manager;
        ~WalkEnd() { manager.EndWalk(); }
    } walkEnd{*this};

    const std::vector<StateMachine*>& machines = m_walk;
    const size_t count = machines.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + PrefetchDistance < count)
            Prefetch(machines[i + PrefetchDistance]);
        // The machine whose state is asked for at step 0 arrived a few turns ago, and each nearer one takes the next
        // step down its chain.
        for (int step = 0; step < StateMachine::PrefetchSteps; ++step) {
            if (const size_t ahead = i + StateMachine::PrefetchSteps - step; ahead < count)
                machines[ahead]->Prefetch(step);
        }
        machines[i]->Run(deltaTime);
    }
}

void AIStateMachineManager::EndWalk()
{
    m_walking = false;
    // In the walk's order, as a list of Refs taken for the walk would have let them go.
    const auto placeInWalk = [this](const Ref<StateMachine>& machine) {
        return std::ranges::find(m_walk, machine.Get()) - m_walk.begin();
    };
    std::ranges::sort(m_deleted, {}, placeInWalk);
    m_deleted.clear();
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
    m_walkStale = true;
}

void AIStateMachineManager::Del(const std::string& name)
{
    if (const Ref<StateMachine> machine = sms[name]) {
        sms.Remove(name);
        m_walkStale = true;
        if (m_walking && std::ranges::find(m_walk, machine.Get()) != m_walk.end())
            m_deleted.push_back(machine);
        machine->Destroy();
    }
}

void AIStateMachineManager::Clear()
{
    for (const std::string& name : sms.KeyArray())
        Del(name);
}

} // namespace Velmora
