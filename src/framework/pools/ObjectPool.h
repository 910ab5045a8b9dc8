#pragma once

#include "framework/pools/StackPool.h"

#include <algorithm>
#include <type_traits>
#include <typeinfo>

namespace Dravik {

// The game-wide pool of one item type, reached through I(). T implements IPoolItem and is either an Object or a
// plain record. Create a pool with MakePool; a subclass says how items are made and how many in advance.
template <class T>
class ObjectPool : public StackPool<T> {
public:
    ~ObjectPool() override { Live::End(this); }

    // The last pool of this item type whose Init succeeded and that is still there. Throws when there is none.
    static ObjectPool& I()
    {
        ObjectPool* const pool = Live::Latest();
        if (!pool) [[unlikely]]
            Fail("there is no pool of {}", PoolBase::NameOf(typeid(T)));
        return *pool;
    }
    static bool HasInstance() { return Live::Latest() != nullptr; }

    virtual int initialCapacity() const { return 0; }

    virtual void Init()
    {
        if (const auto* capped = dynamic_cast<const IPoolItemWithMaxCapacity*>(this))
            m_cap = capped;
        if (this->initialStack())
            Prewarm();
        Live::Start(this);
    }

    // Null when the pool is at its limit or could not make an item.
    T* Get()
    {
        if (m_cap && this->m_Stack.empty() && this->countAll() >= m_cap->CapacityLimit())
            return nullptr;
        return this->Take();
    }

protected:
    PoolItem<T> CreateNewOne() override
    {
        if constexpr (std::is_default_constructible_v<T>)
            return PoolItem<T>::New();
        else
            Fail("the pool of {} must override CreateNewOne", PoolBase::NameOf(typeid(T)));
    }

private:
    void Prewarm()
    {
        if constexpr (std::is_base_of_v<IPoolItemWithInitialCapacity, T>) {
            for (int i = 0; i < initialCapacity(); ++i) {
                T& item = Require(this->Adopt(CreateNewOne()));
                item.OnInitialCreate();
                this->m_Stack.push_back(&item);
            }
        } else {
            this->Cycle(m_cap ? std::min(initialCapacity(), m_cap->CapacityLimit()) : initialCapacity());
        }
    }

    using Live = LivePools<ObjectPool>;

    const IPoolItemWithMaxCapacity* m_cap = nullptr;
};

} // namespace Dravik
