#pragma once

#include "base/Object.h"

#include <type_traits>

namespace Dravik {
using namespace Base;

// Gives T one instance, made by whoever asks first and never destroyed. T may be a plain class or an Object.
// Main thread only.
template <class T>
class SingletonObj {
public:
    static T& I()
    {
        if (!s_instance) [[unlikely]]
            s_instance = Create();
        return *s_instance;
    }

protected:
    SingletonObj() = default;
    ~SingletonObj() = default;

private:
    static T* Create()
    {
        if constexpr (std::is_base_of_v<Object, T>) {
            // The count is never given back, not even at exit.
            s_keeper = new Ref<T>(Make<T>());
            return s_keeper->Get();
        } else {
            return new T();
        }
    }

    static inline T* s_instance = nullptr;
    static inline Ref<T>* volatile s_keeper = nullptr; // volatile, so that leak checkers see it in optimised code
};

} // namespace Dravik
