#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Dravik {

template <class Signature>
class SharedCallback;

// A callback whose copies share one set of captured variables, and which stays alive through its own call even when
// that call replaces or drops it. Calling an empty one does nothing and gives a default result.
template <class Result, class... Args>
class SharedCallback<Result(Args...)> {
public:
    using Function = std::function<Result(Args...)>;

    SharedCallback() = default;
    explicit SharedCallback(Function function) { *this = std::move(function); }

    SharedCallback& operator=(Function function)
    {
        m_function = function ? std::make_shared<Function>(std::move(function)) : nullptr;
        return *this;
    }

    explicit operator bool() const { return m_function != nullptr; }
    // A callback equals only its own copies.
    bool operator==(const SharedCallback&) const = default;

    Result operator()(Args... args) const
    {
        const std::shared_ptr<Function> running = m_function;
        return running ? (*running)(args...) : Result();
    }

private:
    std::shared_ptr<Function> m_function;
};

} // namespace Dravik
