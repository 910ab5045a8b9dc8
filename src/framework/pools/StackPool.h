#pragma once

#include "base/Error.h"
#include "framework/pools/PoolBase.h"
#include "framework/pools/PoolItem.h"

#include <vector>

namespace Dravik {

// What the pool families share: a pool holds every item that it made, and hands out the most recently released one
// first. Releasing an item exactly once is the callers' rule and is not checked. Main thread only.
template <class T>
class StackPool : public PoolBase {
public:
    virtual void Release(T& element)
    {
        element.OnRelease();
        m_Stack.push_back(&element);
    }
    void Release(T* element) { Release(Require(element)); }

    int countAll() const { return static_cast<int>(m_items.size()); }
    int countActive() const { return countAll() - countInactive(); }
    virtual int countInactive() const { return static_cast<int>(m_Stack.size()); }

    // Whether Init fills the pool in advance.
    virtual bool initialStack() const { return false; }

protected:
    // Null when no item can be made; nothing is counted then.
    virtual PoolItem<T> CreateNewOne() = 0;

    T* Take() { return HandOut(m_Stack.empty() ? Adopt(CreateNewOne()) : Pop(m_Stack)); }

    // Takes `count` items and gives them all back, in the order taken.
    void Cycle(int count)
    {
        std::vector<T*> taken;
        for (int i = 0; i < count; ++i)
            taken.push_back(Take());
        for (T* item : taken)
            Release(item);
    }

    T* Adopt(PoolItem<T> item) { return item.Get() ? m_items.emplace_back(std::move(item)).Get() : nullptr; }

    static T* HandOut(T* item)
    {
        if (item) {
            CountUse(*item);
            item->OnGet();
        }
        return item;
    }

    static T* Pop(std::vector<T*>& stack)
    {
        T* item = stack.back();
        stack.pop_back();
        return item;
    }

    std::vector<T*> m_Stack;

private:
    std::vector<PoolItem<T>> m_items;
};

} // namespace Dravik
