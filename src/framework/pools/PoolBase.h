#pragma once

#include "framework/pools/IPoolItem.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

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

// Constructs a pool and then initialises it. Init asks the subclass for items, which a constructor cannot do.
template <class Pool, class... Args>
std::unique_ptr<Pool> MakePool(Args&&... args)
{
    auto pool = std::make_unique<Pool>(std::forward<Args>(args)...);
    pool->Init();
    return pool;
}

} // namespace Dravik
