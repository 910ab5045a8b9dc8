#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

// What the generic helpers need to know about the sequences and callbacks that they are given.
namespace Dravik {

template <class T>
concept Sequence = requires(const T& sequence) { std::begin(sequence) != std::end(sequence); };

template <class T>
struct StorableElement {
    using Type = T;
};

// A map's entries have constant keys, and could not be assigned.
template <class K, class V>
struct StorableElement<std::pair<K, V>> {
    using Type = std::pair<std::remove_cvref_t<K>, std::remove_cvref_t<V>>;
};

template <class Set>
using ElementOf =
    typename StorableElement<std::remove_cvref_t<decltype(*std::begin(std::declval<const Set&>()))>>::Type;

// True for nullptr and for an empty pointer, Ref, optional or std::function; never for a number.
template <class T>
bool IsNone(const T& value)
{
    if constexpr (std::is_null_pointer_v<T>)
        return true;
    else if constexpr (std::is_convertible_v<T, const void*>)
        return static_cast<const void*>(value) == nullptr;
    else if constexpr (requires { value.operator bool(); })
        return !value;
    else
        return false;
}

// An absent filter accepts everything.
template <class Filter, class T>
bool Passes(const Filter& filter, const T& element)
{
    if constexpr (std::is_null_pointer_v<Filter>)
        return true;
    else
        return IsNone(filter) || filter(element);
}

template <class Set, class Filter>
std::vector<ElementOf<Set>> Filtered(const Set& set, const Filter& filter)
{
    std::vector<ElementOf<Set>> accepted;
    for (const auto& element : set) {
        if (Passes(filter, element))
            accepted.push_back(element);
    }
    return accepted;
}

} // namespace Dravik
