#pragma once

#include "base/Error.h"
#include "framework/collections/Sequence.h"
#include "framework/random/DRandom.h"

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Draws from one shared generator whose state is not saved. Ranges exclude their upper bound.
namespace Dravik::RandomUtils {

// The generator: seeded on first use, differently on each launch, and assignable.
DRandom& r();
// Has the next r() seed a new one, as on the first use.
void ForgetShared();

int Random(int min, int max);
int RandomNext();
int RandomNext(int min, int max);
// In steps of 0.0001.
Math::Fixed RandomNext(Math::Fixed min, Math::Fixed max);
int Random0Or1();

// True with the given chance: in percent, in ten-thousandths, or as a fraction of one.
bool Hit100Rate(int rate);
bool Hit10000Rate(int rate);
bool HitChance(Math::Fixed ratio);

// An index picked by weight. Throws when no weight is above zero.
int RandomOne(std::span<const int> arr);
int RandomOne(int length, const std::function<int(int)>& funGetProbability);
std::vector<int> RandomMulti(std::span<const int> rates, int count, bool canRepeat);

// `n` distinct numbers, at one draw each.
std::vector<int> RandomNextN(int min, int max, int n);

// The prefix, a drawn number and a counter.
std::string GetRandomString(std::string_view prefix);

// Display width: each UTF-16 unit counts 1 when it is ASCII and 2 otherwise.
int NameLength(std::string_view str);
// The longest prefix of whole characters that is no wider than `length`.
std::string NameLengthCut(std::string_view str, int length);

// One of the elements that pass `f` (which may be nullptr), or a default value.
template <class List, class Filter = std::nullptr_t>
ElementOf<List> RandomSelect(const List& list, const Filter& f = nullptr)
{
    const auto candidates = Filtered(list, f);
    return candidates.empty() ? ElementOf<List>{} : candidates[RandomNext(0, static_cast<int>(candidates.size()))];
}

template <class A, class B>
bool AnyDuplicated(const A& s1, const B& s2)
{
    return std::find_first_of(std::begin(s1), std::end(s1), std::begin(s2), std::end(s2)) != std::end(s1);
}

// The first greatest and the first least element. They throw when there is none.
template <class List>
ElementOf<List> Max(const List& arr)
{
    if (std::begin(arr) == std::end(arr))
        Fail("Max of an empty array");
    return *std::max_element(std::begin(arr), std::end(arr));
}

template <class List>
ElementOf<List> Min(const List& arr)
{
    if (std::begin(arr) == std::end(arr))
        Fail("Min of an empty array");
    return *std::min_element(std::begin(arr), std::end(arr));
}

} // namespace Dravik::RandomUtils
