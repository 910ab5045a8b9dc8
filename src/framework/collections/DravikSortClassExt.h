#pragma once

#include "framework/random/RandomUtils.h"

#include <concepts>
#include <iterator>
#include <utility>

// In-place sorting and shuffling of arrays and vectors. Each gives back the list that it was given.
namespace Dravik::DravikSortClassExt {

// Ascending exchange sort, by a comparer (a, b) that is positive when a belongs after b, or by a key function.
// It is not stable, and the order that it leaves ties in is visible on screen: no other sort can replace it.
template <class List, class Order>
List& DravikSort(List& list, const Order& order)
{
    for (std::size_t i = 0; i < std::size(list); ++i) {
        for (std::size_t j = i + 1; j < std::size(list); ++j) {
            bool outOfOrder = false;
            if constexpr (requires { order(list[i], list[j]); })
                outOfOrder = order(list[i], list[j]) > 0;
            else
                outOfOrder = order(list[j]) < order(list[i]);
            if (outOfOrder)
                std::swap(list[i], list[j]);
        }
    }
    return list;
}

template <class List>
List& DravikSort(List& list)
{
    return DravikSort(list, [](int value) { return value; });
}

// Shuffles n elements with n - 1 draws.
template <class List>
List& DravikRandomSort(List& list, DRandom& srand)
{
    const auto count = static_cast<int>(std::size(list));
    for (int i = 0; i < count; ++i) {
        const int j = srand.Next(i, count);
        if (j != i)
            std::swap(list[i], list[j]);
    }
    return list;
}

// Without a generator, the shared one of RandomUtils serves.
template <class List>
List& DravikRandomSort(List& list, DRandom* srand = nullptr)
{
    return DravikRandomSort(list, srand ? *srand : RandomUtils::r());
}

} // namespace Dravik::DravikSortClassExt
