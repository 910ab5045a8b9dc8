#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Dravik {

// An immutable array that is shared, not copied. Whoever walks one keeps it and its elements alive, whatever
// happens meanwhile to the collection that it was taken from.
template <class T>
class Snapshot {
public:
    Snapshot() = default;
    explicit Snapshot(std::vector<T> items) : m_items(std::make_shared<const std::vector<T>>(std::move(items))) {}

    const T* begin() const { return m_items ? m_items->data() : nullptr; }
    const T* end() const { return begin() + size(); }
    std::size_t size() const { return m_items ? m_items->size() : 0; }
    bool empty() const { return size() == 0; }
    const T& operator[](std::size_t index) const { return begin()[index]; }
    // Where the array's first block lies, without reading it, so that a caller can ask memory for it ahead; null
    // when there is none.
    const void* Address() const { return m_items.get(); }

private:
    std::shared_ptr<const std::vector<T>> m_items;
};

} // namespace Dravik
