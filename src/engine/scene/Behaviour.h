#pragma once

#include "base/Object.h"
#include "engine/scene/SceneObject.h"

#include <typeinfo>

namespace Engine {

class Fields;
class Routine;
class RoutineRun;

// What the scene needs to know of a class of behaviours.
struct BehaviourType {
    enum Hook : uint8_t { Frame = 1, AfterFrame = 2, FixedStep = 4 };

    Ref<Behaviour> (*make)();
    uint8_t hooks; // those that the class overrides; the loop calls no others
};

// A component of a scene object. It is made by SceneObject::Add or by a template, never directly, and its constructor
// runs before it has an owner. An exception in a hook is logged and ends only that hook.
class Behaviour : public Object {
public:
    // Throws once the behaviour has been destroyed and its object is gone.
    SceneObject& Owner() const
    {
        if (!m_sceneObject)
            Fail("the behaviour has no scene object");
        return *m_sceneObject;
    }
    // Null before the behaviour is attached and once it has been destroyed.
    SceneObject* OwnerIfAny() const { return m_sceneObject; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // True from just before OnEnable until just before OnDisable.
    bool IsActiveAndEnabled() const { return m_running; }

    // Runs the routine to its first wait. It stops when the owner is deactivated or this behaviour destroyed. On an
    // inactive object nothing starts, and the result is empty.
    Ref<RoutineRun> StartRoutine(Routine routine);
    void StopRoutine(RoutineRun* run);
    void StopAllRoutines();

    // Takes this behaviour off its object: at the end of the frame, or inside the call.
    void Destroy();
    void DestroyNow();

    // Lists the fields that a template fills and a copy takes over. An override calls its base class's first.
    virtual void Bind(Fields&) {}

    // The whole template or copy is built and bound. Parents first, before any other hook, also when inactive.
    virtual void OnBuilt() {}
    // Once, inside the call that first makes the object active, even if the behaviour is disabled. Children first.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first frame hook or fixed step.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnDisable() {}
    // Only after OnCreate.
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    // Inside SetParent and SetLayer, also when inactive.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}

private:
    friend class SceneObject;
    friend class Scene;
    friend class SceneCopier;
    friend class Template;

    bool ShouldRun() const;
    // Runs one of its hooks. An exception is logged with the name of the class, which is looked up only then.
    template <class Hook>
    void RunGuarded(Hook&& hook)
    {
        try {
            hook();
        } catch (...) {
            Guarded(typeid(*this).name(), [] { throw; });
        }
    }
    void Create();
    // Brings the hooks in line with the flags: creates, enables or disables as needed.
    void Refresh();
    void StartOnce();
    void Finish();

    SceneObject* m_sceneObject = nullptr;
    const BehaviourType* m_type = nullptr;
    uint8_t m_listedFor = 0; // the hooks whose lists hold it
    bool m_enabled = true;
    bool m_created = false;
    bool m_running = false;
    bool m_started = false;
    bool m_dying = false;
    bool m_hasRoutines = false;
};

namespace Detail {
template <class Member>
concept InheritedHook = std::is_same_v<Member, void (Behaviour::*)()>;
}

template <class T>
const BehaviourType& BehaviourTypeOf()
{
    // A hook that cannot be named from here was overridden privately.
    constexpr bool frame = !requires { requires Detail::InheritedHook<decltype(&T::OnFrame)>; };
    constexpr bool after = !requires { requires Detail::InheritedHook<decltype(&T::OnAfterFrame)>; };
    constexpr bool fixed = !requires { requires Detail::InheritedHook<decltype(&T::OnFixedStep)>; };
    static constexpr BehaviourType type{[]() -> Ref<Behaviour> { return Make<T>(); },
                                        (frame ? BehaviourType::Frame : 0) | (after ? BehaviourType::AfterFrame : 0) |
                                            (fixed ? BehaviourType::FixedStep : 0)};
    return type;
}

template <class T>
T* SceneObject::Get() const
{
    for (const Ref<Behaviour>& behaviour : m_behaviours)
        if (T* found = dynamic_cast<T*>(behaviour.Get()))
            return found;
    return nullptr;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAll() const
{
    std::vector<Ref<T>> all;
    for (const Ref<Behaviour>& behaviour : m_behaviours)
        if (T* found = dynamic_cast<T*>(behaviour.Get()))
            all.emplace_back(found);
    return all;
}

template <class T>
T& SceneObject::Add()
{
    return static_cast<T&>(Add(BehaviourTypeOf<T>()));
}

} // namespace Engine
