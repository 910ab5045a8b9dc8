#pragma once

#include "engine/scene/Behaviour.h"

#include <array>

namespace Engine {

// The one tree of live objects, and the order in which their behaviours take turns: that of their creation.
class Scene {
public:
    static Scene& I();

    const std::vector<Ref<SceneObject>>& Roots() const { return m_roots; }
    // The object at "Root/Child", active or not; null when there is none.
    SceneObject* Find(std::string_view path) const { return FindAmong(m_roots, path); }

    // The first T on an active object.
    template <class T>
    T* FindBehaviour() const
    {
        for (const Ref<SceneObject>& root : m_roots)
            if (T* found = root->IsActive() ? root->GetInChildren<T>() : nullptr)
                return found;
        return nullptr;
    }

    // Makes a root of a copy of each child of `sceneRoot`. All are built before any hook runs.
    void Load(const SceneObject& sceneRoot);
    // The name of the root that was loaded last.
    const std::string& Name() const { return m_name; }
    // Destroys every object now. The turns let go of the destroyed behaviours only at their next walk.
    void Clear();
    // Clears, runs the destructions that this dooms, and forgets the destroyed behaviours.
    void Reset();

    // The loop's turns.
    void RunStarts();
    void RunHook(BehaviourType::Hook hook);
    void RunDestructions();
    void TellFocus(bool focused);
    void TellQuit();

private:
    friend class Behaviour;
    friend class SceneObject;

    // The behaviours with one hook, by serial number. Newcomers wait beside the list until its next walk.
    struct Turns {
        std::vector<Ref<Behaviour>> sorted;
        std::vector<Ref<Behaviour>> newcomers;

        void TakeNewcomers();
    };

    static SceneObject* FindAmong(const std::vector<Ref<SceneObject>>& objects, std::string_view path);
    void Enlist(Behaviour& behaviour);
    Turns& TurnsFor(BehaviourType::Hook hook);
    std::vector<Ref<Behaviour>> ActiveBehaviours() const;
    // Lets go of every destroyed behaviour at once, which the turns otherwise do at their next walk, so that what they
    // hold goes now.
    void ForgetDestroyed();

    std::string m_name;
    std::vector<Ref<SceneObject>> m_roots;
    std::array<Turns, 3> m_turns;
    std::vector<Ref<Behaviour>> m_unstarted;
    std::vector<Ref<SceneObject>> m_doomedObjects;
    std::vector<Ref<Behaviour>> m_doomedBehaviours;
};

} // namespace Engine
