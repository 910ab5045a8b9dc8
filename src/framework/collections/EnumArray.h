#pragma once

#include <algorithm>
#include <vector>

namespace Dravik::Utils {

// Every member of an enumeration, in ascending order of value. The enumeration's header lists them, next to it:
//
//     constexpr auto EnumValues(Side) { return std::array{Side::Left, Side::Right}; }
template <class T>
std::vector<T> EnumArray()
{
    const auto listed = EnumValues(T{});
    std::vector<T> values(listed.begin(), listed.end());
    std::stable_sort(values.begin(), values.end());
    return values;
}

} // namespace Dravik::Utils
