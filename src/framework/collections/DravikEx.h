#pragma once

#include <iterator>
#include <vector>

namespace Dravik::DravikEx {

// Where `subArr` first occurs in `fullArr` as a contiguous run, or -1. Knuth-Morris-Pratt: linear in both lengths.
template <class T>
int IndexOfSub(const std::vector<T>& fullArr, const std::vector<T>& subArr)
{
    const auto length = static_cast<int>(subArr.size());
    // next[j] is where to go on in subArr after a mismatch at j.
    std::vector<int> next(subArr.size(), -1);
    for (int i = 0, j = -1; i < length - 1;) {
        if (j == -1 || subArr[i] == subArr[j])
            next[++i] = ++j;
        else
            j = next[j];
    }

    int i = 0;
    int j = 0;
    while (j < length && i < std::ssize(fullArr)) {
        if (j == -1 || fullArr[i] == subArr[j]) {
            ++i;
            ++j;
        } else {
            j = next[j];
        }
    }
    return j == length ? i - j : -1;
}

} // namespace Dravik::DravikEx
