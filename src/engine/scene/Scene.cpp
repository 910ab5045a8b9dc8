#include "engine/scene/Scene.h"

#include "engine/Prefetch.h"
#include "engine/scene/SceneCopier.h"

#include <algorithm>
#include <bit>

namespace Engine {
namespace {

bool IsOlder(const Ref<Behaviour>& a, const Ref<Behaviour>& b)
{
    return a.Serial() < b.Serial();
}

} // namespace

Scene& Scene::I()
{
    static auto* scene = new Scene;
    return *scene;
}

SceneObject* Scene::FindAmong(const std::vector<Ref<SceneObject>>& objects, std::string_view path)
{
    const size_t slash = path.find('/');
    for (const Ref<SceneObject>& object : objects) {
        if (object->name != path.substr(0, slash))
            continue;
        if (SceneObject* found = slash == std::string_view::npos ? object.Get() : object->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

void Scene::Load(const SceneObject& sceneRoot)
{
    m_name = sceneRoot.name;
    SceneCopier().InstantiateAsRoots(sceneRoot.Children());
}

void Scene::Clear()
{
    while (!m_roots.empty())
        m_roots.back()->DestroyNow();
}

void Scene::Reset()
{
    Clear();
    RunDestructions();
    ForgetDestroyed();
}

void Scene::ForgetDestroyed()
{
    const auto destroyed = [](const Ref<Behaviour>& behaviour) { return behaviour->IsDestroyed(); };
    for (Turns& turns : m_turns) {
        std::erase_if(turns.sorted, destroyed);
        std::erase_if(turns.newcomers, destroyed);
    }
    std::erase_if(m_unstarted, destroyed);
}

Scene::Turns& Scene::TurnsFor(BehaviourType::Hook hook)
{
    return m_turns[std::countr_zero(static_cast<unsigned>(hook))];
}

void Scene::Enlist(Behaviour& behaviour)
{
    if (!behaviour.m_started)
        m_unstarted.emplace_back(behaviour);
    for (const auto hook : {BehaviourType::Frame, BehaviourType::AfterFrame, BehaviourType::FixedStep})
        if (behaviour.m_type->hooks & hook & ~behaviour.m_listedFor)
            TurnsFor(hook).newcomers.emplace_back(behaviour);
    behaviour.m_listedFor = behaviour.m_type->hooks;
}

void Scene::RunStarts()
{
    std::ranges::sort(m_unstarted, IsOlder);
    // By index: a start hook may enable others.
    for (size_t i = 0; i < m_unstarted.size(); ++i)
        m_unstarted[i]->StartOnce();
    m_unstarted.clear();
}

// Newcomers are few, but a pooled object that comes back brings its old behaviours, whose place may lie far from the
// back. So each newcomer's place is searched for, from the youngest, and the entries between two places move up
// together: each moves once, and only those searched are read.
void Scene::Turns::TakeNewcomers()
{
    std::ranges::sort(newcomers, IsOlder);
    const auto listedCount = static_cast<std::ptrdiff_t>(sorted.size());
    sorted.resize(sorted.size() + newcomers.size());
    auto listed = sorted.begin() + listedCount;
    auto place = sorted.end();
    for (auto newcomer = newcomers.end(); newcomer != newcomers.begin();) {
        --newcomer;
        const auto younger = std::upper_bound(sorted.begin(), listed, *newcomer, IsOlder);
        place = std::move_backward(younger, listed, place);
        listed = younger;
        *--place = std::move(*newcomer);
    }
    newcomers.clear();
}

void Scene::RunHook(BehaviourType::Hook hook)
{
    Turns& turns = TurnsFor(hook);
    if (!turns.newcomers.empty())
        turns.TakeNewcomers();

    const auto call = hook == BehaviourType::Frame        ? &Behaviour::OnFrame
                      : hook == BehaviourType::AfterFrame ? &Behaviour::OnAfterFrame
                                                          : &Behaviour::OnFixedStep;
    size_t kept = 0;
    for (size_t i = 0; i < turns.sorted.size(); ++i) {
        // Only the behaviours are asked for. Most hooks that run in every frame read nothing of their objects, and
        // naming a coming behaviour's object would wait for that behaviour to arrive.
        if (i + PrefetchDistance < turns.sorted.size())
            Prefetch(turns.sorted[i + PrefetchDistance].Get());
        Ref<Behaviour>& entry = turns.sorted[i];
        Behaviour& behaviour = *entry;
        behaviour.StartOnce();
        if (!behaviour.m_running) {
            behaviour.m_listedFor &= ~hook;
            continue;
        }
        behaviour.RunGuarded([&] { (behaviour.*call)(); });
        if (Ref<Behaviour>& place = turns.sorted[kept++]; &place != &entry)
            place = std::move(entry);
    }
    turns.sorted.resize(kept);
}

void Scene::RunDestructions()
{
    // A destroy hook may doom more.
    while (!m_doomedBehaviours.empty() || !m_doomedObjects.empty()) {
        for (const Ref<Behaviour>& behaviour : std::exchange(m_doomedBehaviours, {}))
            behaviour->DestroyNow();
        for (const Ref<SceneObject>& object : std::exchange(m_doomedObjects, {}))
            object->DestroyNow();
    }
}

std::vector<Ref<Behaviour>> Scene::ActiveBehaviours() const
{
    std::vector<Ref<Behaviour>> all;
    for (const Ref<SceneObject>& root : m_roots)
        if (root->IsActive())
            std::ranges::move(root->GetAllInChildren<Behaviour>(), std::back_inserter(all));
    std::ranges::sort(all, IsOlder);
    return all;
}

void Scene::TellFocus(bool focused)
{
    for (const Ref<Behaviour>& behaviour : ActiveBehaviours())
        if (!behaviour->IsDestroyed())
            Guarded("focus hook", [&] { behaviour->OnFocus(focused); });
}

void Scene::TellQuit()
{
    for (const Ref<Behaviour>& behaviour : ActiveBehaviours())
        if (!behaviour->IsDestroyed())
            Guarded("quit hook", [&] { behaviour->OnQuit(); });
}

} // namespace Engine
