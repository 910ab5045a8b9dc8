#pragma once

#include "base/Error.h"

#include <vector>

// Run-length coding: `buff` holds the value of each run and `counter` its length.
namespace Dravik::RleUtils {

// Replaces the contents of `buff` and `counter` by the runs of `data`.
template <class T>
void RLECode(std::vector<T>& buff, std::vector<int>& counter, const std::vector<T>& data)
{
    buff.clear();
    counter.clear();
    for (const T& value : data) {
        if (buff.empty() || !(buff.back() == value)) {
            buff.push_back(value);
            counter.push_back(0);
        }
        ++counter.back();
    }
}

// Replaces the contents of `data` by the expanded runs.
template <class T>
void RLEDecode(const std::vector<T>& buff, const std::vector<int>& counter, std::vector<T>& data)
{
    data.clear();
    for (std::size_t run = 0; run < counter.size(); ++run) {
        if (counter[run] < 0)
            Base::Fail("invalid run length: {}", counter[run]);
        data.insert(data.end(), counter[run], buff.at(run));
    }
}

// The element at `index` of the expanded sequence, without expanding it.
template <class T>
T RLEVisit(const std::vector<T>& buff, const std::vector<int>& counter, int index)
{
    std::int64_t rest = index;
    for (std::size_t run = 0; run < counter.size() && rest >= 0; ++run) {
        rest -= counter[run];
        if (rest < 0)
            return buff.at(run);
    }
    Base::Fail("index {} is out of range", index);
}

} // namespace Dravik::RleUtils
