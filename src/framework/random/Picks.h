#pragma once

#include "base/Math.h"
#include "base/OrderedMap.h"
#include "framework/collections/Lists.h"
#include "framework/random/DRandom.h"

#include <algorithm>
#include <vector>

// Random picks. Every draw is a Next(min, max) on the caller's generator, so one state and one input order always
// give the same picks, and a choice among one candidate draws nothing. With nothing to pick, a single pick is the
// element type's default value. The elements of a map are its (key, value) pairs. A filter may be nullptr.
namespace Dravik::FC {

// True with `probability`, a fraction of one that counts in whole percent. Draws unless it is 0 or less.
bool GetRandomResult0_1(float probability, DRandom& sand);

template <Sequence List>
ElementOf<List> GetRandomOne(const List& lst, DRandom& srand)
{
    const auto count = static_cast<int>(std::distance(std::begin(lst), std::end(lst)));
    if (count == 0)
        return {};
    return *std::next(std::begin(lst), srand.Next(0, count));
}

template <Sequence Set, class Filter>
ElementOf<Set> GetRamdomElemWithFilter(const Set& set, const Filter& filter, DRandom& srand)
{
    return GetRandomOne(Filtered(set, filter), srand);
}

// `num` different picks. When the candidates run out, the result is padded with default values, unless those are null.
template <Sequence Set, class Filter>
std::vector<ElementOf<Set>> GetRamdomElemWithFilter(const Set& set, int num, const Filter& filter, DRandom& srand)
{
    std::vector<ElementOf<Set>> picks;
    if (std::begin(set) == std::end(set))
        return picks;
    const auto isCandidate = [&](const ElementOf<Set>& e) { return Passes(filter, e) && FC::IndexOf(picks, e) < 0; };
    for (int i = 0; i < num; ++i) {
        auto pick = GetRamdomElemWithFilter(set, isCandidate, srand);
        if (!IsNone(pick))
            picks.push_back(std::move(pick));
    }
    return picks;
}

// `num` different picks. A set smaller than that comes back whole and in order, without a draw.
template <Sequence Set>
std::vector<ElementOf<Set>> GetRandom(const Set& set, int num, DRandom& srand)
{
    const auto all = Filtered(set, nullptr);
    if (std::ssize(all) < num)
        return all;
    std::vector<ElementOf<Set>> picks;
    for (int i = 0; i < num; ++i) {
        auto pick = GetRamdomElemWithFilter(
            all, [&](const auto& e) { return FC::IndexOf(picks, e) < 0; }, srand);
        if (!IsNone(pick) && FC::IndexOf(all, pick) >= 0)
            picks.push_back(std::move(pick));
    }
    return picks;
}

template <Sequence Set, class Action>
void GetRandomAndAct(const Set& set, int num, DRandom& srand, const Action& act)
{
    Travel(GetRandom(set, num, srand), act);
}

template <Sequence Set, class Action>
void GetRandomOneAndAct(const Set& set, DRandom& srand, const Action& act)
{
    GetRandomAndAct(set, 1, srand, act);
}

template <class Enum>
Enum GetRandomEnum(DRandom& srand)
{
    return GetRandomOne(Utils::EnumArray<Enum>(), srand);
}

template <class Enum>
std::vector<Enum> GetRandomEnum(DRandom& srand, int n)
{
    return GetRandom(Utils::EnumArray<Enum>(), n, srand);
}

// Up to `num` weighted picks without replacement; an element of weight 0 is never picked. Give each element once,
// with a steady weight of 0 or more.
template <Sequence Set, class GetWeight>
std::vector<ElementOf<Set>> GetRandomWithWeight(const Set& set, int num, const GetWeight& getWeight, DRandom& srand)
{
    std::vector<ElementOf<Set>> candidates;
    std::vector<int> weights;
    int total = 0;
    for (const auto& element : set) {
        const int weight = getWeight(element);
        total = WrapAdd(total, weight);
        if (const int seen = FC::IndexOf<decltype(candidates), ElementOf<Set>>(candidates, element); seen >= 0) {
            weights[seen] = weight;
        } else {
            candidates.push_back(element);
            weights.push_back(weight);
        }
    }

    std::vector<ElementOf<Set>> picks;
    while (std::ssize(picks) < num && total != 0 && !candidates.empty()) {
        std::int64_t rest = srand.Next(0, total);
        const int index = FC::IndexOf(weights, [&rest](int weight) { return (rest -= weight) < 0; });
        if (index < 0) {
            // A repeated element swelled the total beyond the table. Roll again over what is really there.
            total = 0;
            for (const int weight : weights)
                total = WrapAdd(total, weight);
            continue;
        }
        picks.push_back(candidates[index]);
        candidates.erase(candidates.begin() + index);
        weights.erase(weights.begin() + index);
        total = WrapSub(total, static_cast<int>(getWeight(picks.back())));
    }
    return picks;
}

// The same over the keys of a map from element to weight.
template <class T>
std::vector<T> GetRandomWithWeight(const OrderedMap<T, int>& elemWithWeights, int num, DRandom& srand)
{
    const auto picks = GetRandomWithWeight(
        elemWithWeights, num, [](const auto& entry) { return entry.second; }, srand);
    return Map(picks, [](const auto& entry) { return entry.first; });
}

template <Sequence Set, class GetWeight>
ElementOf<Set> GetRandomOneWithWeight(const Set& set, const GetWeight& getWeight, DRandom& srand)
{
    const auto picks = GetRandomWithWeight(set, 1, getWeight, srand);
    return picks.empty() ? ElementOf<Set>{} : picks.front();
}

template <class T>
T GetRandomOneWithWeight(const OrderedMap<T, int>& elemWithWeights, DRandom& srand)
{
    const auto picks = GetRandomWithWeight(elemWithWeights, 1, srand);
    return picks.empty() ? T{} : picks.front();
}

} // namespace Dravik::FC
