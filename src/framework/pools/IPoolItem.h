#pragma once

#include <cstdint>

namespace Dravik {

// What a pool hands out. An item keeps its address for the life of its pool, so a pointer to one stays good after
// a release but may then belong to someone else: a holder that must notice keeps a PoolHandle.
class IPoolItem {
public:
    virtual ~IPoolItem() = default;

    virtual void OnGet() {}
    virtual void OnRelease() {}

    // How often the item has been handed out.
    std::uint32_t UseCount() const { return m_useCount; }

protected:
    IPoolItem() = default;
    // The count belongs to the identity, not to the contents.
    IPoolItem(const IPoolItem&) {}
    IPoolItem& operator=(const IPoolItem&) { return *this; }

private:
    friend class PoolBase;
    std::uint32_t m_useCount = 0;
};

// An item that is prewarmed through a hook of its own instead of a get and a release.
class IPoolItemWithInitialCapacity {
public:
    virtual void OnInitialCreate() {}

protected:
    ~IPoolItemWithInitialCapacity() = default;
};

// Implemented by a pool, not by its items: with this many items made and none free, Get gives null.
class IPoolItemWithMaxCapacity {
public:
    virtual int CapacityLimit() const = 0;

protected:
    ~IPoolItemWithMaxCapacity() = default;
};

// One particular use of a pooled item: empty from the moment the item is handed out again.
template <class T>
class PoolHandle {
public:
    PoolHandle() = default;
    PoolHandle(T* item) : m_item(item), m_use(item ? item->UseCount() : 0) {}

    T* Get() const { return m_item && m_item->UseCount() == m_use ? m_item : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const PoolHandle&) const = default;

private:
    T* m_item = nullptr;
    std::uint32_t m_use = 0;
};

} // namespace Dravik
