/*
 * Holds a table of class descriptions and searches it by full name, to create objects and reach
 * static methods, or by an object's type, to reach instance methods. The Get functions return
 * pointers into the table, the Exists functions test them and the Invoke functions call through
 * them. The table is built with the actor scripts at its first use, and Register appends to it.
 */
#include "actors/scripts/ReflectionUtil.h"

#include "actors/scripts/ActorScripts.h"

#include <deque>

namespace Velmora::ReflectionUtil {
namespace {

// A deque, so that registering a class moves no method that is running.
std::deque<ScriptType>& Types()
{
    using namespace ActorScripts;
    static std::deque<ScriptType> types{
        DescribeScript<ActorFuncScript>("Velmora.ActorFuncScript"),
        DescribeScript<Com_CanBeOverturn>("Velmora.ActorScripts.Com_CanBeOverturn"),
        DescribeScript<Com_CanBePushing>("Velmora.ActorScripts.Com_CanBePushing"),
        DescribeScript<Com_Obstacle>("Velmora.ActorScripts.Com_Obstacle"),
    };
    return types;
}

template <class Key>
const ScriptType* FindType(const Key& key, Key ScriptType::*member)
{
    // The member pointer serves as a projection, so one search works for FullName and for Type.
    // The first match wins: registering a name again does not replace the earlier class.
    const auto found = std::ranges::find(Types(), key, member);
    return found == Types().end() ? nullptr : &*found;
}

} // namespace

void Register(ScriptType type)
{
    Types().push_back(std::move(type));
}

Ref<Object> NewObject(const std::string& className)
{
    const ScriptType* type = FindType(className, &ScriptType::FullName);
    if (!type)
        Fail("Type not found: {}", className);
    return type->Create();
}

const ScriptType::StaticMethod* GetStaticMethod(const std::string& typeFullName, const std::string& methodName)
{
    const ScriptType* type = FindType(typeFullName, &ScriptType::FullName);
    return type ? type->StaticMethods.Find(methodName) : nullptr;
}

bool StaticMethodExists(const std::string& typeFullName, const std::string& methodName)
{
    return GetStaticMethod(typeFullName, methodName) != nullptr;
}

std::any InvokeStaticMethod(const std::string& typeFullName, const std::string& methodName,
                            const ScriptArgs& parameters)
{
    return Require(GetStaticMethod(typeFullName, methodName))(parameters);
}

const ScriptType::InstanceMethod* GetInstanceMethod(const Object& obj, const std::string& methodName)
{
    // The type must match exactly, so a class derived from a registered one needs a description of
    // its own.
    const ScriptType* type = FindType(std::type_index(typeid(obj)), &ScriptType::Type);
    return type ? type->InstanceMethods.Find(methodName) : nullptr;
}

bool InstanceMethodExists(const Object& obj, const std::string& methodName)
{
    return GetInstanceMethod(obj, methodName) != nullptr;
}

std::any InvokeInstanceMethod(Object& obj, const std::string& methodName, const ScriptArgs& parameters)
{
    // A caller that wants an empty result for an unknown method asks InstanceMethodExists first,
    // as ActorFuncScript::Invoke does.
    return Require(GetInstanceMethod(obj, methodName))(obj, parameters);
}

} // namespace Velmora::ReflectionUtil
