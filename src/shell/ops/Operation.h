#pragma once

#include "shell/Prelude.h"

namespace Velmora {

// One callback, made from `Handler(this, &C::M)` or from a lambda; the default one does nothing. A handler is skipped
// once its object is gone, and equals another built from the same two. A lambda equals only copies of its Operation.
template <class... Args>
class Operation {
public:
    Operation() = default;
    Operation(std::nullptr_t) {}

    template <class Class, class Method>
    Operation(const BoundMethod<Class, Method>& handler)
        : m_equals([handler](const Operation& other) { return other.m_call.Contains(handler); })
    {
        m_call += handler;
    }

    template <class Function>
        requires(!std::same_as<Function, Operation> && std::invocable<Function&, Args...>)
    Operation(Function function)
    {
        if constexpr (std::same_as<Function, std::function<void(Args...)>>) {
            if (!function)
                return;
        }
        m_token = m_call.Add(std::move(function));
    }

    explicit operator bool() const { return !m_call.Empty(); }
    void operator()(Args... args) const { m_call(args...); }
    bool Equals(const Operation& other) const
    {
        return m_equals ? m_equals(other) : m_token && m_token == other.m_token;
    }

private:
    Event<Args...> m_call;
    std::function<bool(const Operation&)> m_equals;
    EventToken m_token;
};

} // namespace Velmora
