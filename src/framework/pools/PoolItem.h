#pragma once

#include "base/Object.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace Dravik {
using namespace Base;

// Owns a pooled item of either kind: an Object, by a Ref, or a plain record. This is what CreateNewOne returns. It
// is the same type for both so that a pool can be declared inside its item's class, where T is still incomplete.
template <class T>
class PoolItem {
public:
    PoolItem() = default;
    PoolItem(std::nullptr_t) {}

    template <class U>
    PoolItem(std::unique_ptr<U> record) : m_item(std::move(record))
    {
    }

    template <class U>
    PoolItem(const Ref<U>& object) : m_item(object.Get(), [keep = object](U*) {})
    {
    }

    template <class U>
    PoolItem(U* object) : PoolItem(Ref<U>(object))
    {
        static_assert(std::is_base_of_v<Object, U>, "hand a plain record over as a unique_ptr");
    }

    // A new T from its constructor without arguments.
    static PoolItem New()
    {
        if constexpr (std::is_base_of_v<Object, T>)
            return Make<T>();
        else
            return std::make_unique<T>();
    }

    T* Get() const { return m_item.get(); }

private:
    std::shared_ptr<T> m_item;
};

} // namespace Dravik
