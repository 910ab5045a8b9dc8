#pragma once

#include "actors/scripts/ReflectionUtil.h"

namespace Velmora {

class Actor;
class ActorFuncScript;

// A script's method, found by its name.
class ScriptMethodInfo {
public:
    ScriptMethodInfo(ActorFuncScript& script, std::string mName);

    std::any Invoke(const ScriptArgs& parameters) const;

    // Whether `name` matches "*" or an item of a list joined by ";": a whole name, a prefix that ends in "_" or a
    // suffix that starts with it.
    static bool Check(std::string_view name, std::string_view checker);

private:
    Weak<ActorFuncScript> scriptObj;
    std::string methodName;
};

// A piece of actor logic whose methods are called by name. One script can serve several rows of the actor table, and
// keeps its parameters apart for each.
class ActorFuncScript : public Object {
public:
    int32_t CurActorTid = 0; // the row whose parameters are in use

    // Also forgets all parameters.
    void Init(const std::string& name);
    const std::string& ScriptName() const { return _ScriptName; }

    ActorFuncScript& SetParam(const std::string& paramName, std::any value);
    bool HasParam(const std::string& paramName) const { return FindParam(paramName) != nullptr; }
    // Throws std::bad_any_cast for a value of another type.
    template <class T>
    std::optional<T> GetParam(const std::string& paramName) const
    {
        const std::any* value = FindParam(paramName);
        return value ? std::optional(std::any_cast<T>(*value)) : std::nullopt;
    }

    // The result is empty for a method that the script does not have.
    std::any Invoke(int32_t actorTid, const std::string& methodName, const ScriptArgs& parameters);

    virtual void Interact(Actor& /*actor*/) {}
    virtual void Pushing(Actor& /*actor*/) {}

private:
    const std::any* FindParam(const std::string& paramName) const;

    std::string _ScriptName;
    OrderedMap<std::string, ScriptMethodInfo> methodDict;
    OrderedMap<int32_t, OrderedMap<std::string, std::any>> paramDict;
};

// The methods that every script has; an actor is passed as an Actor*.
OrderedMap<std::string, ScriptType::InstanceMethod> CommonScriptMethods();

// A script class's description for ReflectionUtil::Register. Add its own methods to the result.
template <class Script>
ScriptType DescribeScript(std::string fullName)
{
    return {std::move(fullName), typeid(Script), []() -> Ref<Object> { return Make<Script>(); }, CommonScriptMethods()};
}

} // namespace Velmora
