#pragma once

#include "framework/pools/IPoolItem.h"

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Dravik {

// The base of every pool, and what a registry of pools holds.
class PoolBase {
public:
    PoolBase() = default;
    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;
    virtual ~PoolBase() = default;

protected:
    static void CountUse(IPoolItem& item) { ++item.m_useCount; }
    // The name of an item type without its namespace, for messages.
    static std::string NameOf(const std::type_info& type);
};

// The pools of one class that are initialised and not yet destroyed, the latest last. The latest is the class's
// instance; when it goes, the one before it is the instance again, so that a pool made for a while shadows another
// without ending it.
template <class Pool>
class LivePools {
public:
    static Pool* Latest() { return s_latest; }
    static void Start(Pool* pool)
    {
        std::erase(s_pools, pool);
        s_pools.push_back(pool);
        s_latest = pool;
    }
    static void End(Pool* pool)
    {
        std::erase(s_pools, pool);
        s_latest = s_pools.empty() ? nullptr : s_pools.back();
    }

private:
    static inline std::vector<Pool*> s_pools;
    static inline Pool* s_latest = nullptr;
};

// Constructs a pool and then initialises it. Init asks the subclass for items, which a constructor cannot do.
template <class Pool, class... Args>
std::unique_ptr<Pool> MakePool(Args&&... args)
{
    auto pool = std::make_unique<Pool>(std::forward<Args>(args)...);
    pool->Init();
    return pool;
}

} // namespace Dravik
