#pragma once

#include "base/Error.h"
#include "framework/collections/EnumArray.h"
#include "framework/collections/Loops.h"
#include "framework/collections/Sequence.h"

#include <algorithm>
#include <type_traits>
#include <vector>

// Searching, mapping and filtering of sequences. All of them keep the order of their input.
namespace Dravik::FC {
using namespace Base;

// The position of the first element, from `startindex` on, that equals `what` or that the predicate `what` accepts;
// -1 when there is none.
template <Sequence Set, class What>
int IndexOf(const Set& set, const What& what, int startindex = 0)
{
    int index = -1;
    for (const auto& element : set) {
        if (++index < startindex)
            continue;
        if constexpr (std::is_invocable_v<const What&, decltype(element)>) {
            if (what(element))
                return index;
        } else if (element == what) {
            return index;
        }
    }
    return -1;
}

// Whether `set` holds an element, an element that a predicate accepts, or every element of another sequence.
template <Sequence Set, class What>
bool Contains(const Set& set, const What& what)
{
    if constexpr (Sequence<What> && !std::is_constructible_v<ElementOf<Set>, const What&>)
        return std::all_of(std::begin(what), std::end(what), [&](const auto& e) { return FC::IndexOf(set, e) >= 0; });
    else
        return FC::IndexOf(set, what) >= 0;
}

template <Sequence Set, class Predicate>
int CountIf(const Set& source, const Predicate& predicate)
{
    return static_cast<int>(std::count_if(std::begin(source), std::end(source), predicate));
}

// The first accepted element from index `n` on, stepping towards index 0 when `forward` is set and towards the end
// otherwise. Throws when there is none.
template <class T, class Filter>
T FindNearestIndexValue(const std::vector<T>& arr, int n, const Filter& filter, bool forward)
{
    for (; n >= 0 && n < std::ssize(arr); n += forward ? -1 : 1) {
        if (filter(arr[n]))
            return arr[n];
    }
    Fail("index {} is out of range", n);
}

template <class T>
std::vector<T>& AddWithoutDuplicated(std::vector<T>& set, const std::type_identity_t<T>& e)
{
    if (std::find(set.begin(), set.end(), e) == set.end())
        set.push_back(e);
    return set;
}

// Inserts at `index`, or appends when that is past the end.
template <class T>
void AddToIndex(std::vector<T>& list, const std::type_identity_t<T>& e, int index)
{
    if (index < 0)
        Fail("index {} is out of range", index);
    list.insert(list.begin() + std::min<std::ptrdiff_t>(index, std::ssize(list)), e);
}

// Removes the first element that `pre` accepts.
template <class T, class Predicate>
bool Remove(std::vector<T>& lst, const Predicate& pre)
{
    const auto found = std::find_if(lst.begin(), lst.end(), pre);
    if (found == lst.end())
        return false;
    lst.erase(found);
    return true;
}

// Keeps the first of equal elements, in place.
template <class T>
std::vector<T>& RemoveDuplicatedElems(std::vector<T>& lst)
{
    std::vector<T> distinct;
    for (const T& element : lst)
        AddWithoutDuplicated(distinct, element);
    return lst = std::move(distinct);
}

// The same as a new list.
template <class T>
[[nodiscard]] std::vector<T> RemoveDuplicatedElems(const std::vector<T>& arr)
{
    std::vector<T> copy = arr;
    return std::move(RemoveDuplicatedElems(copy));
}

template <Sequence Set, class Filter>
[[nodiscard]] std::vector<ElementOf<Set>> Select(const Set& origin, const Filter& filter)
{
    return Filtered(origin, filter);
}

template <Sequence Set>
[[nodiscard]] std::vector<ElementOf<Set>> RemoveNullElems(const Set& lst)
{
    return Filtered(lst, [](const auto& element) { return !IsNone(element); });
}

template <class T>
std::vector<T> SubArray(const std::vector<T>& arr, int start, int len)
{
    if (start < 0 || len < 0 || len > std::ssize(arr) - start)
        Fail("{} elements from index {} are out of range", len, start);
    return std::vector<T>(arr.begin() + start, arr.begin() + start + len);
}

template <Sequence Set, class Function>
auto Map(const Set& preData, const Function& f)
{
    std::vector<std::remove_cvref_t<decltype(f(*std::begin(preData)))>> mapped;
    for (const auto& element : preData)
        mapped.push_back(f(element));
    return mapped;
}

// Maps with mapFun(index, element, skip), leaving out the elements for which it called skip().
template <Sequence Set, class Function>
auto ToArray(const Set& src, const Function& mapFun)
{
    bool skipped = false;
    const std::function<void()> skip = [&skipped] { skipped = true; };
    std::vector<std::remove_cvref_t<decltype(mapFun(0, *std::begin(src), skip))>> mapped;
    int index = 0;
    for (const auto& element : src) {
        skipped = false;
        auto value = mapFun(index++, element, skip);
        if (!skipped)
            mapped.push_back(std::move(value));
    }
    return mapped;
}

// Calls f(index, element).
template <Sequence Set, class Visitor>
void ForEach(const Set& set, const Visitor& f, const ContinueCondition& continueCondition = {})
{
    int index = 0;
    for (const auto& element : set) {
        if (continueCondition && !continueCondition())
            return;
        f(index++, element);
    }
}

// The same over the members of an enumeration.
template <class Enum, class Visitor>
    requires std::is_enum_v<Enum>
void ForEach(const Visitor& f, const ContinueCondition& continueCondition = {})
{
    ForEach(Utils::EnumArray<Enum>(), f, continueCondition);
}

template <Sequence Set, class Action>
void Travel(const Set& src, const Action& fun)
{
    if constexpr (!std::is_null_pointer_v<Action>) {
        if (IsNone(fun))
            return;
        for (const auto& element : src)
            fun(element);
    }
}

} // namespace Dravik::FC
