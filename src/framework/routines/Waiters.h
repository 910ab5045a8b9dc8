#pragma once

#include "base/Object.h"

#include <functional>
#include <utility>

// What a routine on the CoroutineManager can pause on. The step that runs a counter out does not also resume the
// routine: the next one does.
namespace Dravik {
using namespace Base;

// A routine that was started, as others see it.
class ICoroutine {
public:
    virtual bool Finished() const = 0;

protected:
    ~ICoroutine() = default;
};

class TimeWaiter final : public Object {
public:
    explicit TimeWaiter(int time) : t(time) {}

    int t; // Milliseconds still to wait.
};

class FrameWaiter final : public Object {
public:
    explicit FrameWaiter(int frame) : f(frame) {}

    int f; // Ticks still to wait.
};

// Resumes in the very step in which its test holds.
class ConditionWaiter : public Object {
public:
    explicit ConditionWaiter(std::function<bool()> test) : cch(std::move(test)) {}

    bool Finished() const { return cch(); }

private:
    const std::function<bool()> cch;
};

// Waits for another routine's end.
class CoroutineWaiter final : public ConditionWaiter {
public:
    explicit CoroutineWaiter(Ref<ICoroutine> coroutine) : ConditionWaiter([coroutine] { return coroutine->Finished(); })
    {
    }
};

// Waits for a signal, or for a time-out in milliseconds if that is above zero. Once expired it stays so, and every
// later wait on it is over at once.
class EventWaiter final : public Object {
public:
    explicit EventWaiter(bool autoReset = false, int timeout = 0) : arst(autoReset), interval(timeout), t(timeout) {}

    void Set() { set = true; }
    // Clears the signal and restarts the time-out.
    void Reset()
    {
        set = false;
        t = interval;
    }

    void TimeElapsed(int te)
    {
        if (interval <= 0 || expired)
            return;
        t -= te;
        expired = t <= 0;
    }

    bool IsSet() const { return set; }
    // Whether it resets itself after resuming a routine.
    bool IsAutoReset() const { return arst; }
    bool Expired() const { return expired; }

private:
    bool set = false;
    bool arst;
    bool expired = false;
    int interval;
    int t;
};

} // namespace Dravik
