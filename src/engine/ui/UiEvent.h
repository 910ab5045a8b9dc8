#pragma once

#include "base/Event.h"
#include "base/Object.h"

#include <functional>
#include <utility>

namespace Engine {

using namespace Base;

// An event with an identity, so that it can be handed around, stored and used as a key.
class UiEventBase : public Object {
public:
    virtual int ListenerCount() const = 0;
};

// What a widget raises. Listeners run in the order in which they were added.
template <class... Args>
class UiEvent : public UiEventBase, public Event<Args...> {
public:
    int ListenerCount() const override { return static_cast<int>(Event<Args...>::Size()); }
    void Invoke(Args... args) { (*this)(args...); }
};

} // namespace Engine
