#pragma once

// Everyday operations on vectors. `item` is anything that compares with an element, such as a pointer with a Ref.

#include <cstddef>
#include <vector>

namespace Base {

// The index of the first equal element, or -1.
template <class List, class Item>
int IndexOf(const List& list, const Item& item)
{
    int index = 0;
    for (const auto& each : list) {
        if (each == item)
            return index;
        ++index;
    }
    return -1;
}

template <class List, class Item>
bool ListContains(const List& list, const Item& item)
{
    return IndexOf(list, item) >= 0;
}

// Removes the first equal element, keeping the order of the rest. False when there is none.
template <class T, class Item>
bool RemoveFirst(std::vector<T>& list, const Item& item)
{
    const int index = IndexOf(list, item);
    if (index >= 0)
        list.erase(list.begin() + index);
    return index >= 0;
}

// The size as an int, for arithmetic that may go below zero.
template <class List>
int SizeOf(const List& list)
{
    return static_cast<int>(list.size());
}

// A copy to walk while the body may change the list.
template <class T>
std::vector<T> SnapshotOf(const std::vector<T>& list)
{
    return list;
}

} // namespace Base
