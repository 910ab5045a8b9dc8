#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Velmora {

// A set of callbacks that any thread may change or invoke. It is meant for few listeners and holds none of their
// objects; on the main thread, Base::Event is the better choice.
class VelmoraEvent {
public:
    // A member function of an object, which equals another built from the same two, or any other callable, which
    // equals its own copies. The default one is empty and never called.
    class Callback {
    public:
        Callback() = default;
        explicit Callback(std::function<void()> function);
        template <class T, class Class>
        Callback(T* target, void (Class::*method)()) : Callback(BoundTo<Class>{target, method})
        {
            m_sameTarget = [bound = BoundTo<Class>{target, method}](const std::function<void()>& other) {
                const auto* otherBound = other.target<BoundTo<Class>>();
                return otherBound && *otherBound == bound;
            };
        }

        bool operator==(const Callback& other) const;

    private:
        friend class VelmoraEvent;

        template <class Class>
        struct BoundTo {
            Class* target;
            void (Class::*method)();

            void operator()() const { (target->*method)(); }
            bool operator==(const BoundTo&) const = default;
        };

        std::shared_ptr<const std::function<void()>> m_function;
        std::function<bool(const std::function<void()>&)> m_sameTarget;
    };

    // Each copy that is added is called.
    void Add(Callback cb);
    // Takes out one copy, if there is one.
    void Remove(const Callback& cb);
    // Calls the callbacks that were there at the start and are still there at their turn. No lock is held meanwhile.
    void Invoke() const;

private:
    std::vector<Callback> Snapshot() const;
    bool Contains(const Callback& cb) const;

    mutable std::mutex m_mutex;
    std::vector<Callback> m_listeners;
};

} // namespace Velmora
