#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Dravik {

// An immutable array that is shared, not copied. Whoever walks one keeps it and its elements alive, whatever
// happens meanwhile to the collection that it was taken from.
template <class T>
class Snapshot {
public:
    Snapshot() = default;
    explicit Snapshot(std::vector<T>&& items) : m_size(items.size()), m_items(Share(std::move(items))) {}
    explicit Snapshot(const std::vector<T>& items) : m_size(items.size()), m_items(Share(items)) {}

    const T* begin() const { return m_items.get(); }
    const T* end() const { return begin() + size(); }
    std::size_t size() const { return m_size; }
    bool empty() const { return size() == 0; }
    const T& operator[](std::size_t index) const { return begin()[index]; }

private:
    // Moves the elements of a vector that is given up, and copies those of one that is not.
    template <class Items>
    static std::shared_ptr<const T[]> Share(Items&& items)
    {
        if (items.empty())
            return nullptr;
        const std::shared_ptr<T[]> block = std::make_shared<T[]>(items.size());
        if constexpr (std::is_rvalue_reference_v<Items&&>)
            std::ranges::move(items, block.get());
        else
            std::ranges::copy(items, block.get());
        return block;
    }

    // The elements lie in the block of the count that the copies share: a walk reads that block and no second one
    // behind it, as machines and dictionaries are walked by the hundred in every frame.
    std::size_t m_size = 0;
    std::shared_ptr<const T[]> m_items;
};

} // namespace Dravik
