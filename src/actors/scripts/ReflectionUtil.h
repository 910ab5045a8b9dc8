#pragma once

#include "shell/Prelude.h"

#include <any>
#include <typeindex>

namespace Velmora {

using ScriptArgs = std::vector<std::any>;

// What can be reached of one class by name. A method's result is empty when it has none.
struct ScriptType {
    using InstanceMethod = std::function<std::any(Object&, const ScriptArgs&)>;
    using StaticMethod = std::function<std::any(const ScriptArgs&)>;

    std::string FullName;
    std::type_index Type;
    Ref<Object> (*Create)();
    OrderedMap<std::string, InstanceMethod> InstanceMethods{}; // inherited ones included
    OrderedMap<std::string, StaticMethod> StaticMethods{};
};

// Makes objects and calls methods by name, for the classes that have been described to it. The actor scripts are known
// from the start. An argument of the wrong type throws std::bad_any_cast.
namespace ReflectionUtil {

void Register(ScriptType type);

// Throws for an unknown name.
Ref<Object> NewObject(const std::string& className);
// Throws too when the object is no T.
template <class T>
Ref<T> New(const std::string& className)
{
    Ref<T> object = NewObject(className)->As<T>();
    if (!object)
        Fail("invalid cast of {}", className);
    return object;
}

// The Get functions give none for an unknown class or method, and the Invoke functions throw.
const ScriptType::StaticMethod* GetStaticMethod(const std::string& typeFullName, const std::string& methodName);
bool StaticMethodExists(const std::string& typeFullName, const std::string& methodName);
std::any InvokeStaticMethod(const std::string& typeFullName, const std::string& methodName,
                            const ScriptArgs& parameters);

const ScriptType::InstanceMethod* GetInstanceMethod(const Object& obj, const std::string& methodName);
bool InstanceMethodExists(const Object& obj, const std::string& methodName);
std::any InvokeInstanceMethod(Object& obj, const std::string& methodName, const ScriptArgs& parameters);

} // namespace ReflectionUtil
} // namespace Velmora
