#pragma once

#include "base/Object.h"

#include <type_traits>
#include <vector>

namespace Dravik {
using namespace Base;

// What the instances of SingletonObj have in common: they can all be destroyed at once, when the game shuts down.
class Singletons {
public:
    // Destroys every instance, the youngest first, and drains the release queue; an instance that a destructor asks for
    // again is made and destroyed as well. The next I() makes a fresh one. An exception is logged, not thrown.
    static void DestroyAll();
    static size_t Count() { return s_destroyers.size(); }

protected:
    static void Enlist(void (*destroy)()) { s_destroyers.push_back(destroy); }

private:
    static inline std::vector<void (*)()> s_destroyers;
};

// Gives T one instance, made by whoever asks first and kept until Singletons::DestroyAll. T may be a plain class or an
// Object. Main thread only.
template <class T>
class SingletonObj : public Singletons {
public:
    static T& I()
    {
        if (!s_instance) [[unlikely]]
            s_instance = Create();
        return *s_instance;
    }

    static bool Exists() { return s_instance != nullptr; }

protected:
    SingletonObj() = default;
    ~SingletonObj() = default;

private:
    static T* Create()
    {
        Enlist(&Destroy);
        if constexpr (std::is_base_of_v<Object, T>) {
            s_keeper = new Ref<T>(Make<T>());
            return s_keeper->Get();
        } else {
            return new T();
        }
    }

    // An Object goes when its last Ref does; until then it is no longer the instance.
    static void Destroy()
    {
        T* const instance = std::exchange(s_instance, nullptr);
        if constexpr (std::is_base_of_v<Object, T>)
            delete std::exchange(s_keeper, nullptr);
        else
            delete instance;
    }

    static inline T* s_instance = nullptr;
    static inline Ref<T>* volatile s_keeper = nullptr; // volatile, so that leak checkers see it in optimised code
};

} // namespace Dravik
