#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Dravik {

template <class Signature>
class SharedCallback;

namespace Detail {

template <class T>
constexpr bool IsStdFunction = false;
template <class Signature>
constexpr bool IsStdFunction<std::function<Signature>> = true;

// Whether a callable that can be empty is: a null pointer or an empty std::function.
template <class Callable>
bool IsEmptyCallable(const Callable& callable)
{
    if constexpr (std::is_pointer_v<Callable> || std::is_member_pointer_v<Callable> || IsStdFunction<Callable>)
        return !callable;
    else
        return false;
}

} // namespace Detail

// A callback whose copies share one set of captured variables, and which stays alive through its own call even when
// that call replaces or drops it. Calling an empty one does nothing and gives a default result.
//
// The captured variables live in the same block as the count that the copies share, so a call reads one block and
// not a second one behind it.
template <class Result, class... Args>
class SharedCallback<Result(Args...)> {
public:
    using Function = std::function<Result(Args...)>;

    SharedCallback() = default;
    SharedCallback(std::nullptr_t) {}
    // Any callable, which is moved into the shared block. An empty std::function or a null pointer makes an empty
    // callback.
    template <class Callable>
        requires(!std::same_as<std::remove_cvref_t<Callable>, SharedCallback> &&
                 std::is_invocable_r_v<Result, std::decay_t<Callable>&, Args...>)
    // NOLINTNEXTLINE(bugprone-forwarding-reference-overload): the constraint leaves copies and moves to their own
    SharedCallback(Callable&& callable)
    {
        *this = std::forward<Callable>(callable);
    }

    template <class Callable>
        requires(!std::same_as<std::remove_cvref_t<Callable>, SharedCallback> &&
                 std::is_invocable_r_v<Result, std::decay_t<Callable>&, Args...>)
    SharedCallback& operator=(Callable&& callable)
    {
        using Stored = std::decay_t<Callable>;
        if (Detail::IsEmptyCallable<Stored>(callable))
            m_body = nullptr;
        else
            m_body = std::make_shared<Held<Stored>>(std::forward<Callable>(callable));
        return *this;
    }

    SharedCallback& operator=(std::nullptr_t)
    {
        m_body = nullptr;
        return *this;
    }

    explicit operator bool() const { return m_body != nullptr; }
    // Where the shared block lies, without reading it, so that a caller can ask memory for it ahead of a call; null
    // when empty.
    const void* Address() const { return m_body.get(); }
    // A callback equals only its own copies.
    bool operator==(const SharedCallback&) const = default;

    Result operator()(Args... args) const
    {
        const std::shared_ptr<Body> running = m_body;
        return running ? running->Call(args...) : Result();
    }

private:
    struct Body {
        virtual ~Body() = default;
        virtual Result Call(Args&... args) = 0;
    };

    template <class Callable>
    struct Held final : Body {
        explicit Held(Callable given) : callable(std::move(given)) {}
        Result Call(Args&... args) override
        {
            if constexpr (std::is_void_v<Result>)
                std::invoke(callable, std::forward<Args>(args)...);
            else
                return std::invoke(callable, std::forward<Args>(args)...);
        }

        Callable callable;
    };

    std::shared_ptr<Body> m_body;
};

} // namespace Dravik
