#pragma once

#include "base/Error.h"
#include "base/Math.h"
#include "base/OrderedMap.h"
#include "framework/collections/Lists.h"
#include "framework/util/Texts.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Copies, sums and conversions of dictionaries, all in insertion order.
namespace Dravik::FC {

template <class K, class V>
OrderedMap<K, V> Copy(const OrderedMap<K, V>& dic)
{
    return dic;
}

// A new dictionary with the entries of both; the values of a shared key are added.
template <class K, class V>
[[nodiscard]] OrderedMap<K, V> AddDic(OrderedMap<K, V> dic0, const OrderedMap<K, V>& dic1)
{
    for (const auto& [key, value] : dic1) {
        V& sum = dic0.GetOrAdd(key);
        if constexpr (std::is_same_v<V, int>)
            sum = WrapAdd(sum, value);
        else
            sum += value;
    }
    return dic0;
}

// The same, where a missing second dictionary adds nothing.
template <class K, class V>
[[nodiscard]] OrderedMap<K, V> AddDic(const OrderedMap<K, V>& dic0, const std::type_identity_t<OrderedMap<K, V>>* dic1)
{
    return dic1 ? AddDic(dic0, *dic1) : dic0;
}

template <class K>
int Total(const OrderedMap<K, int>& d)
{
    int total = 0;
    for (const auto& [key, value] : d)
        total = WrapAdd(total, value);
    return total;
}

template <class K, class V>
std::vector<K> DicKeyToArr(const OrderedMap<K, V>& dic)
{
    return Map(dic, [](const auto& entry) { return entry.first; });
}

template <class K, class V>
std::vector<K> DicKeyToList(const OrderedMap<K, V>& dic)
{
    return DicKeyToArr(dic);
}

template <class K, class V>
std::vector<V> DicValueToArr(const OrderedMap<K, V>& dic)
{
    return Map(dic, [](const auto& entry) { return entry.second; });
}

template <class K, class V>
std::vector<std::pair<K, V>> DicToKVArray(const OrderedMap<K, V>& dic)
{
    return Filtered(dic, nullptr);
}

// Puts each value at the position that its key names in decimal. The list ends with the highest position, and gaps
// hold default values.
template <class T>
std::vector<T> DictionaryToArr(const OrderedMap<std::string, T>& dic)
{
    std::vector<T> values;
    for (const auto& [key, value] : dic) {
        const int position = ParseInt(key);
        if (position < 0)
            Fail("index {} is out of range", position);
        if (position >= std::ssize(values))
            values.resize(static_cast<std::size_t>(position) + 1);
        values[position] = value;
    }
    return values;
}

} // namespace Dravik::FC
