/*
 * Calls a script's methods by name and keeps its parameters apart by actor row. Invoke first
 * selects the row in CurActorTid, which SetParam and FindParam then use, and looks the method up
 * through ReflectionUtil, remembering the names it has found. CommonScriptMethods supplies the
 * entries that lead from a name back to the C++ members.
 */
#include "actors/scripts/ActorFuncScript.h"

namespace Velmora {

ScriptMethodInfo::ScriptMethodInfo(ActorFuncScript& script, std::string mName)
    : scriptObj(script), methodName(std::move(mName))
{
}

std::any ScriptMethodInfo::Invoke(const ScriptArgs& parameters) const
{
    return ReflectionUtil::InvokeInstanceMethod(*scriptObj, methodName, parameters);
}

bool ScriptMethodInfo::Check(std::string_view name, std::string_view checker)
{
    if (checker == "*")
        return true;
    // For "Die;skill_" the first item is "Die" and start becomes 4. The next find gives npos,
    // substr cuts the item at the end, "skill_", and start becomes 11, past the size of 10, which
    // ends the loop.
    for (size_t start = 0; start <= checker.size();) {
        const std::string_view item = checker.substr(start, checker.find(';', start) - start);
        if (item == name || (item.ends_with('_') && name.starts_with(item)) ||
            (item.starts_with('_') && name.ends_with(item)))
            return true;
        start += item.size() + 1;
    }
    return false;
}

void ActorFuncScript::Init(const std::string& name)
{
    _ScriptName = name;
    methodDict.Clear();
    paramDict.Clear();
}

ActorFuncScript& ActorFuncScript::SetParam(const std::string& paramName, std::any value)
{
    paramDict.GetOrAdd(CurActorTid).Set(paramName, std::move(value));
    return *this;
}

const std::any* ActorFuncScript::FindParam(const std::string& paramName) const
{
    // Unlike SetParam, a query creates no entry for a row that has no parameters.
    const auto* params = paramDict.Find(CurActorTid);
    return params ? params->Find(paramName) : nullptr;
}

std::any ActorFuncScript::Invoke(int32_t actorTid, const std::string& methodName, const ScriptArgs& parameters)
{
    // Stays set after the call, so later parameter calls address this row until another is chosen.
    CurActorTid = actorTid;
    if (!methodDict.Contains(methodName)) {
        // A missing method is not remembered, so it is looked up again at the next call.
        if (!ReflectionUtil::InstanceMethodExists(*this, methodName))
            return {};
        methodDict.Add(methodName, ScriptMethodInfo(*this, methodName));
    }
    const ScriptMethodInfo method = methodDict.At(methodName); // a copy: the method may call Init
    return method.Invoke(parameters);
}

OrderedMap<std::string, ScriptType::InstanceMethod> CommonScriptMethods()
{
    // Calling through the member pointer is still virtual, so one entry reaches the override of
    // whichever script is passed.
    const auto hook = [](void (ActorFuncScript::*method)(Actor&)) {
        return [method](Object& self, const ScriptArgs& args) {
            (static_cast<ActorFuncScript&>(self).*method)(Require(std::any_cast<Actor*>(args.at(0))));
            return std::any();
        };
    };
    OrderedMap<std::string, ScriptType::InstanceMethod> methods;
    methods.Add("Interact", hook(&ActorFuncScript::Interact));
    methods.Add("Pushing", hook(&ActorFuncScript::Pushing));
    methods.Add("HasParam", [](Object& self, const ScriptArgs& args) {
        return std::any(static_cast<ActorFuncScript&>(self).HasParam(std::any_cast<std::string>(args.at(0))));
    });
    // The name must be held as a std::string; a string literal in the std::any would throw
    // std::bad_any_cast.
    methods.Add("SetParam", [](Object& self, const ScriptArgs& args) {
        return std::any(
            &static_cast<ActorFuncScript&>(self).SetParam(std::any_cast<std::string>(args.at(0)), args.at(1)));
    });
    return methods;
}

} // namespace Velmora
