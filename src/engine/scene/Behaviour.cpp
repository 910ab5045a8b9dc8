/*
 * Keeps the hooks of a behaviour in step with its flags and with whether its object is active.
 * Changes of state go through Refresh, which compares ShouldRun with m_running and calls OnEnable
 * or OnDisable only when they differ.
 */
#include "engine/scene/Behaviour.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

namespace Engine {

void Behaviour::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    if (m_created)
        Refresh();
}

bool Behaviour::ShouldRun() const
{
    return m_enabled && !m_dying && m_sceneObject && m_sceneObject->IsActiveInHierarchy();
}

void Behaviour::Create()
{
    // The flag is set before the hook runs, so a Refresh from inside OnCreate does not create
    // twice.
    if (!m_dying && !std::exchange(m_created, true))
        RunGuarded([this] { OnCreate(); });
}

void Behaviour::Refresh()
{
    if (m_sceneObject && m_sceneObject->IsActiveInHierarchy())
        Create();
    else
        StopAllRoutines();

    if (ShouldRun() == m_running)
        return;
    // Flipped before the hook, so that a hook that calls SetEnabled finds the new state.
    m_running = !m_running;
    if (m_running)
        Scene::I().Enlist(*this);
    RunGuarded([this] { m_running ? OnEnable() : OnDisable(); });
}

void Behaviour::StartOnce()
{
    if (m_running && !std::exchange(m_started, true))
        RunGuarded([this] { OnStart(); });
}

Ref<RoutineRun> Behaviour::StartRoutine(Routine routine)
{
    if (m_dying || !Owner().IsActiveInHierarchy()) {
        Log::Warning("a routine cannot start on the inactive object \"{}\"", Owner().name);
        return nullptr;
    }
    m_hasRoutines = true;
    return Routines::Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineRun* run)
{
    if (run)
        run->Stop();
}

void Behaviour::StopAllRoutines()
{
    if (std::exchange(m_hasRoutines, false))
        Routines::StopAll(*this);
}

void Behaviour::Destroy()
{
    Scene::I().m_doomedBehaviours.emplace_back(this);
}

void Behaviour::DestroyNow()
{
    if (m_dying)
        return;
    Finish();
    MarkDestroyed();
    // The list's Ref may be the last one, so nothing may use this behaviour afterwards.
    if (m_sceneObject)
        RemoveFirst(std::exchange(m_sceneObject, nullptr)->m_behaviours, this);
}

void Behaviour::Finish()
{
    if (std::exchange(m_dying, true))
        return;
    // With m_dying set, ShouldRun is false, so a running behaviour gets OnDisable before
    // OnDestroy.
    Refresh();
    StopAllRoutines();
    if (m_created)
        RunGuarded([this] { OnDestroy(); });
}

} // namespace Engine
