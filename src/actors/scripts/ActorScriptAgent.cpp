/*
 * Passes calls on to the scripts of one row. Calls by method name carry TID along, so that a
 * script shared between rows works with this row's parameters.
 */
#include "actors/scripts/ActorScriptAgent.h"

namespace Velmora {

void ActorScriptAgent::AddFunc(ActorFuncScript& script)
{
    // Lets SetParam address this row right after adding, before an Invoke has selected it.
    script.CurActorTid = TID;
    Scripts.emplace_back(script);
}

ActorFuncScript* ActorScriptAgent::GetFuncScript(const std::string& funcUid) const
{
    // With duplicate names the script added first is found.
    for (const Ref<ActorFuncScript>& script : Scripts)
        if (script->ScriptName() == funcUid)
            return script;
    return nullptr;
}

std::any ActorScriptAgent::Invoke(const std::string& funcUid, const std::string& methodName,
                                  const ScriptArgs& parameters) const
{
    ActorFuncScript* script = GetFuncScript(funcUid);
    return script ? script->Invoke(TID, methodName, parameters) : std::any();
}

void ActorScriptAgent::InvokeAllFunc(const std::string& methodName, const ScriptArgs& parameters) const
{
    // Looping over a snapshot lets a script change the list while it runs; one added meanwhile is
    // not called in this round.
    for (const Ref<ActorFuncScript>& script : SnapshotOf(Scripts))
        script->Invoke(TID, methodName, parameters);
}

void ActorScriptAgent::Interact(Actor& actor) const
{
    for (const Ref<ActorFuncScript>& script : SnapshotOf(Scripts))
        script->Interact(actor);
}

} // namespace Velmora
