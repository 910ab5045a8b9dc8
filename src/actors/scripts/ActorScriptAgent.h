#pragma once

#include "actors/scripts/ActorFuncScript.h"

namespace Velmora {

// The scripts of one row of the actor table, called one by name or all in the order in which they were added.
class ActorScriptAgent {
public:
    explicit ActorScriptAgent(int32_t tid) : TID(tid) {}

    const int32_t TID;
    std::vector<Ref<ActorFuncScript>> Scripts;

    void AddFunc(ActorFuncScript& script);
    ActorFuncScript* GetFuncScript(const std::string& funcUid) const;
    std::any Invoke(const std::string& funcUid, const std::string& methodName, const ScriptArgs& parameters) const;
    void InvokeAllFunc(const std::string& methodName, const ScriptArgs& parameters) const;
    void Interact(Actor& actor) const;
};

} // namespace Velmora
