/*
 * Keeps the running tweens in one shared list, which holds a reference to each from its start
 * until the update that finds it inactive. Each update advances them in the order they were
 * started and removes the finished ones afterwards.
 */
#include "engine/animation/Tween.h"

#include "base/Error.h"

#include <utility>
#include <vector>

namespace Engine {

namespace {

std::vector<Ref<Tween>>& Running()
{
    static auto& tweens = *new std::vector<Ref<Tween>>;
    return tweens;
}

} // namespace

Tween::Tween(Object& owner, float from, float to, float seconds, Ease ease, std::function<void(float)> apply)
    : m_owner(&owner), m_from(from), m_to(to), m_duration(seconds), m_ease(ease), m_apply(std::move(apply))
{
}

Ref<Tween> Tween::Start(Object& owner, float from, float to, float seconds, Ease ease, std::function<void(float)> apply)
{
    return Running().emplace_back(Make<Tween>(owner, from, to, seconds, ease, std::move(apply)));
}

void Tween::UpdateAll(float seconds)
{
    std::vector<Ref<Tween>>& tweens = Running();
    // Those that a callback starts wait for the next frame.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        // Refers to the tween, not to its slot, as a callback that starts another may make the
        // vector move its storage.
        Tween& tween = *tweens[i];
        Guarded("tween", [&] { tween.Advance(seconds); });
    }
    std::erase_if(tweens, [](const Ref<Tween>& tween) { return !tween->m_active; });
}

void Tween::Clear()
{
    Running().clear();
}

void Tween::Advance(float seconds)
{
    m_active = m_active && m_owner.Get() != nullptr;
    if (!m_active) {
        return;
    }
    m_elapsed += seconds;
    // A duration of zero goes straight to the end value, so the division below never sees it.
    if (m_elapsed < m_duration) {
        m_apply(m_from + (m_to - m_from) * Eased(m_ease, m_elapsed / m_duration));
        return;
    }
    // Cleared before the callbacks, so the tween is over even if one throws.
    m_active = false;
    m_apply(m_to);
    if (const std::function<void()> onComplete = std::exchange(m_onComplete, nullptr)) {
        onComplete();
    }
}

} // namespace Engine
