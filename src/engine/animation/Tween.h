#pragma once

#include "base/Object.h"
#include "engine/animation/Ease.h"

#include <functional>

namespace Engine {

using namespace Base;

// Moves one number from a start to an end over engine time, a step each frame. A tween is dropped with its owner,
// so its callbacks may capture the owner's `this`.
class Tween final : public Object {
public:
    // Starts a tween. `apply` is first called in the next animation phase, never inside this call.
    static Ref<Tween> Start(Object& owner, float from, float to, float seconds, Ease ease,
                            std::function<void(float)> apply);

    Tween(Object& owner, float from, float to, float seconds, Ease ease, std::function<void(float)> apply);

    // Runs once, after the end value has been applied.
    void OnComplete(std::function<void()> callback) { m_onComplete = std::move(callback); }
    // Stops where it is, without completing.
    void Kill() { m_active = false; }
    bool IsActive() const { return m_active; }

    // The loop's call, once a frame.
    static void UpdateAll(float seconds);
    // Drops every tween without its last step.
    static void Clear();

private:
    void Advance(float seconds);

    Weak<Object> m_owner;
    float m_from;
    float m_to;
    float m_duration;
    float m_elapsed = 0;
    Ease m_ease;
    bool m_active = true;
    std::function<void(float)> m_apply;
    std::function<void()> m_onComplete;
};

} // namespace Engine
