/*
 * Finds, creates, starts and drops the state machines of units through SMMgr, and passes their
 * movement orders to the event hub. Without SMMgr, a lookup finds nothing and stopping does
 * nothing, but MakeSureSM requires it.
 */
#include "actors/ai/AIExt.h"

#include "actors/Actor.h"
#include "battlefield/AIStateMachineManager.h"
#include "framework/states/StateMachine.h"
#include "shell/EventHub.h"

namespace Velmora::AIExt {

void StartAI(Actor& a)
{
    StateMachine* machine = GetAIStateMachine(a);
    if (!machine)
        machine = CreateAI(a);
    if (machine)
        machine->Start();
}

void StopAI(const Actor& a)
{
    if (SMMgr)
        SMMgr->Del(a.UID);
}

StateMachine* GetAIStateMachine(const Actor& a)
{
    return SMMgr ? SMMgr->Get(a.UID) : nullptr;
}

StateMachine& MakeSureSM(const Actor& a)
{
    if (StateMachine* existing = GetAIStateMachine(a))
        return *existing;
    // The local Ref ends with this call, so the returned reference relies on SMMgr keeping the
    // machine.
    const Ref<StateMachine> machine = Make<StateMachine>(a.UID);
    Require(SMMgr).Add(*machine);
    return *machine;
}

void NotifyActorAIMove(Actor& a, float x, float y)
{
    EventHub::I().NotifyActorAIMove(a, x, y);
}

void NotifyActorAIKeepMoving(Actor& a, bool keep)
{
    EventHub::I().NotifyActorAIKeepMoving(a, keep);
}

void NotifyActorAIEscape(Actor& a, float x, float y)
{
    EventHub::I().NotifyActorAIEscape(a, x, y);
}

} // namespace Velmora::AIExt
