#pragma once

#include "framework/pools/ObjectPool.h"
#include "shell/Prelude.h"
#include "shell/Updates.h"

namespace Velmora {

// A pooled wait that counts game time, so it stands still while a menu is open.
//
//     const Ref<WaitForSecondsWithFreeze> wait = WaitForSecondsWithFreeze::Take(0.1f);
//     co_await *wait;
//     wait->ReleaseSafe();
//
// An owner that ends early stops the routine and then releases the wait. The order matters: a routine left waiting on
// a released wait would share it with whoever takes it next.
class WaitForSecondsWithFreeze final : public Object, public CustomWait, public IUpdate, public IPoolItem {
public:
    class Pool final : public ObjectPool<WaitForSecondsWithFreeze> {};

    // A wait from the pool, already counting.
    static WaitForSecondsWithFreeze& Take(float seconds);

    // Its length, in seconds.
    float time = 0;
    void Start(float t) { time = t; }
    // The seconds counted since it was taken.
    float Count() const { return m_count; }

    // True until the time is up and the game is not frozen; from then on it counts no further.
    bool KeepWaiting() override;
    // Stops counting.
    void Reset();
    // Returns it to the pool, unless it is there already.
    void ReleaseSafe();

    void OnUpdate(float deltaTime) override { m_count += deltaTime; }
    void OnGet() override;
    void OnRelease() override;

private:
    float m_count = 0;
    bool m_active = false;
    bool m_counting = false; // in the driver's list
};

} // namespace Velmora
