#pragma once

// Routines are coroutines that the loop steps once a frame.
//
//     Routine Door::Open(Ref<Actor> opener)
//     {
//         co_await WaitSeconds(0.5f);
//         WaitUntil clear([this] { return IsClear(); });
//         co_await clear;
//         co_await Swing(); // another routine, to its end
//     }
//     StartRoutine(Open(opener));
//
// A routine's frame is storage: its parameters, and locals that outlive a wait, are values, Refs or Weaks. The runner
// holds the Object whose member it runs. A lambda is never a routine. Waits that own anything are named locals,
// because g++ 12 destroys such temporaries twice inside a co_await; the other form does not compile.

#include "base/Object.h"

#include <coroutine>
#include <exception>
#include <vector>

namespace Engine {

using namespace Base;

class RoutineRun;

// Resumes in the next frame, after the frame hooks.
struct NextFrame {};

// Resumes after this frame has been drawn.
struct EndOfFrame {};

// Counts the loop's time, which runs on while the game's is frozen.
struct WaitSeconds {
    explicit WaitSeconds(float length) : seconds(length) {}
    float seconds;
};

// A wait that is asked once a frame, from the next frame on. One that is an Object is held while it is waited for.
class CustomWait {
public:
    virtual bool KeepWaiting() = 0;

protected:
    ~CustomWait() = default;
};

class WaitUntil final : public CustomWait {
public:
    explicit WaitUntil(std::function<bool()> condition) : m_condition(std::move(condition)) {}
    bool KeepWaiting() override { return !m_condition(); }

private:
    std::function<bool()> m_condition;
};

// A coroutine that has not run yet. Hand it to StartRoutine, or co_await it inside another.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : m_frame(frame) {}
    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine()
    {
        if (m_frame)
            m_frame.destroy();
    }

private:
    friend class RoutineRun;

    Frame m_frame;
};

// A routine that was started. Another routine can co_await it.
class RoutineRun final : public Object, public CustomWait {
public:
    RoutineRun(const Object* owner, Routine routine);

    bool IsRunning() const { return m_running; }
    // It is never resumed again. A routine that stops itself runs on to its next wait.
    void Stop() { m_running = false; }

    bool KeepWaiting() override { return m_running; }

private:
    friend class Routine::promise_type;
    friend class Routines;

    enum class Wait { None, Frame, FrameEnd, Seconds, Custom };

    void Push(Routine routine);
    void WaitFor(Wait wait);
    bool IsDue(bool atFrameEnd);
    void Resume();

    // What the twice-a-frame pass over all runs reads comes first. Behind the object's header, the owner, whether it
    // runs and what it waits for fill the first cache line: all that the pass at the frame's end reads, and all that
    // the other reads of a run that is stopped or waits for the frame's end. There the other waits also read, from the
    // second line, the frame they began in and their time or wait.
    Lifeline m_owner;
    Wait m_wait = Wait::None;
    bool m_running = true;
    int64_t m_waitFrame = 0;
    double m_wakeTime = 0;
    std::vector<Routine> m_stack; // the routine that was started, then those that it awaits
    CustomWait* m_custom = nullptr;
    Ref<const Object> m_customObject;
};

class Routine::promise_type {
public:
    promise_type() = default;
    template <class First, class... Rest>
    explicit promise_type(First& first, Rest&...)
    {
        if constexpr (std::is_convertible_v<decltype(&first), const Object*>)
            m_self = static_cast<const Object*>(&first);
    }

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { m_error = std::current_exception(); }

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(EndOfFrame);
    std::suspend_always await_transform(WaitSeconds wait);
    std::suspend_always await_transform(CustomWait& wait);
    std::suspend_always await_transform(CustomWait&& nameItFirst) = delete;
    std::suspend_always await_transform(Routine&& inner);

private:
    friend class RoutineRun;

    RoutineRun* m_run = nullptr;
    Ref<const Object> m_self;
    std::exception_ptr m_error;
};

// The runner. Behaviours start theirs through Behaviour::StartRoutine. An exception is logged and ends its routine.
class Routines {
public:
    // Runs the routine to its first wait. It stops once `owner`, which may be null, is gone.
    static Ref<RoutineRun> Start(const Object* owner, Routine routine);
    static void StopAll(const Object& owner);
    // Drops every routine, with all that their frames hold. Not from inside a routine.
    static void Clear();

    // The loop's turns.
    static void Step() { ResumeDue(false); }
    static void StepFrameEnd();

private:
    static void ResumeDue(bool atFrameEnd);
};

} // namespace Engine

template <class First, class... Rest>
struct std::coroutine_traits<Engine::Routine, First, Rest...> {
    static_assert(!(std::is_reference_v<Rest> || ...), "a routine's parameters are values, Refs or Weaks");
    using promise_type = Engine::Routine::promise_type;
};
