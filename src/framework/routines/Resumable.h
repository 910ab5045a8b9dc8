#pragma once

#include "base/Object.h"

#include <coroutine>
#include <exception>

namespace Dravik {
using namespace Base;

// A function that can pause, for the CoroutineManager: one that returns Ref<Resumable> and offers a value at each
// pause with co_yield (a waiter, another Resumable, a started coroutine, or nullptr). It does nothing until advanced.
//
// Its frame is storage, so parameters and locals that outlive a pause are values, Refs or Weaks. Name a waiter that
// is made from a lambda before yielding it: g++ 12 destroys such temporaries in a co_yield expression twice.
class Resumable final : public Object {
public:
    struct Promise {
        Ref<Object> current;
        std::exception_ptr failure;

        // Declared so that this is no aggregate, which the compiler would fill from the routine's parameters.
        Promise() = default;

        Ref<Resumable> get_return_object() { return Make<Resumable>(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Ref<Object> value)
        {
            current = std::move(value);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<Promise>;

    explicit Resumable(Frame frame) : m_frame(frame) {}
    ~Resumable() override { m_frame.destroy(); }

    // Runs to the next pause; false once it has ended. An exception ends it and reaches the caller.
    bool MoveNext();

    // What it is paused on, if that is a T. Null before the first step and after the last.
    template <class T>
    T* PausedOn() const
    {
        return dynamic_cast<T*>(m_frame.promise().current.Get());
    }

private:
    Frame m_frame;
    bool m_running = false;
};

namespace Async {

// Runs a routine, and each routine that it pauses on, to its end inside the call. Waiters are ignored.
void Async2Sync(Resumable& asyncAct);

} // namespace Async
} // namespace Dravik

template <class... Args>
struct std::coroutine_traits<Base::Ref<Dravik::Resumable>, Args...> {
    using promise_type = Dravik::Resumable::Promise;
};
