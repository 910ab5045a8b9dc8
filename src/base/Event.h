#pragma once

// Event<Args...> is the one multicast type; Query<R(Args...)> is the same with an answer.
//
//     hub.OnActorDied += Handler(this, &DotBuff::OnActorDied);
//     hub.OnActorDied -= Handler(this, &DotBuff::OnActorDied);
//     EventToken token = button.OnClick.Add(this, [this] { Close(); });
//
// Handlers run in the order in which they were added. Duplicates are allowed, and -= drops the last equal one. A raise
// walks the list as it was when the raise began, so it still calls a handler that was removed meanwhile; it allocates
// nothing. Removing by token takes logarithmic time, so that an event may have tens of thousands of listeners. A
// listener that is an Object is held weakly and skipped once it is gone. Any other listener must live as long as the
// event, or unsubscribe outside a raise. Main thread only.

#include "base/Object.h"

#include <array>
#include <cstring>
#include <optional>
#include <span>

namespace Base {

// Names a lambda that was added to an event. The default token names none.
struct EventToken {
    uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    bool operator==(const EventToken&) const = default;
};

// An object and one of its member functions. It equals another built from the same two.
template <class Class, class Method>
struct BoundMethod {
    Class* target;
    Method method;
    const Object* object; // null when the target is no Object
};

template <class T, class Class, class Signature>
BoundMethod<Class, Signature Class::*> Handler(T* target, Signature Class::*method)
{
    return {&Require(target), method, ObjectOf(target)};
}

template <class T, class Class, class Signature>
BoundMethod<Class, Signature Class::*> Handler(const Ref<T>& target, Signature Class::*method)
{
    return Handler(target.Get(), method);
}

namespace Detail {

struct Listener {
    void (*thunk)() = nullptr; // the event's own Thunk type; none once removed
    uint64_t order = 0;        // rises with every listener added to any event; the token of a lambda
    void* target = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> callee{}; // the bytes of a function or member-function pointer
    Lifeline life;
    Ref<Object> closure; // keeps a lambda

    bool IsLive() const { return thunk && !life.IsCut(); }

    template <class Callee>
    void Store(Callee value)
    {
        static_assert(sizeof(Callee) <= sizeof(callee));
        std::memcpy(callee.data(), &value, sizeof(Callee));
    }
    template <class Callee>
    Callee Stored() const
    {
        Callee value;
        std::memcpy(&value, callee.data(), sizeof(Callee));
        return value;
    }
};

template <class Function>
struct Closure final : Object {
    explicit Closure(Function body) : function(std::move(body)) {}
    Function function;
};

// The part of an event that does not depend on its arguments: a list that is copied only when it changes in mid-raise.
class ListenerList {
    struct Storage;

public:
    ListenerList() = default;
    ListenerList(const ListenerList& other);
    ListenerList& operator=(const ListenerList& other);
    ~ListenerList();

    // Drops a lambda. An unknown token is ignored.
    void Remove(EventToken token);
    void Clear();
    // Listeners that are gone do not count.
    bool Empty() const;
    size_t Size() const;

protected:
    // Keeps the list as it is now, even if the event changes or dies.
    class Snapshot {
    public:
        explicit Snapshot(const ListenerList& list);
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;
        ~Snapshot();

        std::span<const Listener> listeners;

    private:
        Storage* m_storage;
    };

    // Answers the listener's token.
    EventToken Append(Listener listener);
    void RemoveLastEqual(const Listener& listener);
    bool HasEqual(const Listener& listener) const;
    bool WasEverUsed() const { return m_storage != nullptr; }

private:
    static void Drop(Storage* storage);
    Storage& Unshared();

    Storage* m_storage = nullptr;
};

template <class Result, class... Args>
class Multicast : public ListenerList {
public:
    template <class Class, class Method>
    void operator+=(const BoundMethod<Class, Method>& handler)
    {
        Append(ListenerFor(handler));
    }
    template <class Class, class Method>
    void operator-=(const BoundMethod<Class, Method>& handler)
    {
        RemoveLastEqual(ListenerFor(handler));
    }
    template <class Class, class Method>
    bool Contains(const BoundMethod<Class, Method>& handler) const
    {
        return HasEqual(ListenerFor(handler));
    }

    template <class R, class... Params>
    void operator+=(R (*function)(Params...))
    {
        Append(ListenerFor(function));
    }
    template <class R, class... Params>
    void operator-=(R (*function)(Params...))
    {
        RemoveLastEqual(ListenerFor(function));
    }

    // Adds a lambda that is dropped with `owner`.
    template <class Function>
    EventToken Add(const Object* owner, Function function)
    {
        const Ref<Closure<Function>> closure = Make<Closure<Function>>(std::move(function));
        const Thunk thunk = [](const Listener& self, Args... args) -> Result {
            return static_cast<Result>(static_cast<Closure<Function>*>(self.target)->function(args...));
        };
        return Append({reinterpret_cast<void (*)()>(thunk), 0, closure.Get(), {}, Lifeline(owner), closure});
    }

    // Adds a lambda that stays until its token removes it.
    template <class Function>
    EventToken Add(Function function)
    {
        return Add(nullptr, std::move(function));
    }

protected:
    using Thunk = Result (*)(const Listener&, Args...);

    static Result Call(const Listener& listener, Args... args)
    {
        return reinterpret_cast<Thunk>(listener.thunk)(listener, args...);
    }

private:
    template <class Class, class Method>
    static Listener ListenerFor(const BoundMethod<Class, Method>& handler)
    {
        const Thunk thunk = [](const Listener& self, Args... args) -> Result {
            return static_cast<Result>((static_cast<Class*>(self.target)->*self.Stored<Method>())(args...));
        };
        Listener listener{reinterpret_cast<void (*)()>(thunk), 0, handler.target, {}, Lifeline(handler.object), {}};
        listener.Store(handler.method);
        return listener;
    }

    template <class R, class... Params>
    static Listener ListenerFor(R (*function)(Params...))
    {
        const Thunk thunk = [](const Listener& self, Args... args) -> Result {
            return static_cast<Result>(self.Stored<R (*)(Params...)>()(args...));
        };
        Listener listener{reinterpret_cast<void (*)()>(thunk), 0, nullptr, {}, {}, {}};
        listener.Store(function);
        return listener;
    }
};

} // namespace Detail

// Pass whatever is dear to copy by reference: each handler gets the arguments as they are declared.
template <class... Args>
class Event : public Detail::Multicast<void, Args...> {
public:
    void operator()(Args... args) const
    {
        if (!this->WasEverUsed())
            return;
        const typename Event::Snapshot snapshot(*this);
        for (const Detail::Listener& listener : snapshot.listeners)
            if (listener.IsLive())
                this->Call(listener, args...);
    }

    // Raises this event and `other` as one: their handlers run in the order in which they were added to either. An
    // event kept by each of many senders, raised together with a shared one, spares the shared one's listeners from
    // hearing of every sender.
    void RaiseWith(const Event& other, Args... args) const
    {
        if (!other.WasEverUsed())
            return (*this)(args...);
        const typename Event::Snapshot mine(*this);
        const typename Event::Snapshot theirs(other);
        auto a = mine.listeners.begin();
        auto b = theirs.listeners.begin();
        while (a != mine.listeners.end() || b != theirs.listeners.end()) {
            const bool takeMine = b == theirs.listeners.end() || (a != mine.listeners.end() && a->order < b->order);
            const Detail::Listener& listener = takeMine ? *a++ : *b++;
            if (listener.IsLive())
                this->Call(listener, args...);
        }
    }
};

template <class Signature>
class Query;

// Calls every handler and answers with the last one's result, or with nothing when there is no handler.
template <class Result, class... Args>
class Query<Result(Args...)> : public Detail::Multicast<Result, Args...> {
public:
    std::optional<Result> operator()(Args... args) const
    {
        std::optional<Result> answer;
        const typename Query::Snapshot snapshot(*this);
        for (const Detail::Listener& listener : snapshot.listeners)
            if (listener.IsLive())
                answer = this->Call(listener, args...);
        return answer;
    }
};

} // namespace Base
