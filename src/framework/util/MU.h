#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <type_traits>
#include <vector>

// Clamps. The lower bound is tested first and bounds may cross, which std::clamp does not allow. A NaN passes
// through. The fixed-point members of MU are in math/FixedMU.h.
namespace Dravik::MU {

template <class T>
constexpr T Clamp(T v, std::type_identity_t<T> min, std::type_identity_t<T> max)
{
    return v < min ? min : v > max ? max : v;
}

// Into [min, max), (min, max] and (min, max).
constexpr int ClampL(int v, int min, int max)
{
    return Clamp(v, min, max - 1);
}
constexpr int ClampR(int v, int min, int max)
{
    return Clamp(v, min + 1, max);
}
constexpr int ClampLR(int v, int min, int max)
{
    return Clamp(v, min + 1, max - 1);
}

// Raises `v` to a floor.
template <class T>
constexpr T SetMin(T v, std::type_identity_t<T> min)
{
    return v < min ? min : v;
}

// Caps `v` at a ceiling.
template <class T>
constexpr T SetMax(T v, std::type_identity_t<T> max)
{
    return v > max ? max : v;
}

// Visits, breadth first, every array that deleting elements one by one can leave, once for each order of deletion.
// That is factorially many: the condition is the only brake.
template <class T, class Visitor>
void FullPermuation(const std::vector<T>& fullArr, const Visitor& onSubArr,
                    const std::function<bool()>& continueCondition = {})
{
    std::deque<std::vector<T>> queue{fullArr};
    for (; !queue.empty() && (!continueCondition || continueCondition()); queue.pop_front()) {
        const std::vector<T>& arr = queue.front();
        onSubArr(arr);
        for (std::ptrdiff_t k = 0; k < std::ssize(arr); ++k) {
            std::vector<T>& shorter = queue.emplace_back(arr);
            shorter.erase(shorter.begin() + k);
        }
    }
}

} // namespace Dravik::MU
