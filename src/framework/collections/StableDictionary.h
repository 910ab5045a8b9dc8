#pragma once

#include "framework/collections/Snapshot.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Dravik {

// A map that remembers the order in which keys were first inserted and hands that order out as cached snapshots,
// so that a loop that runs every frame allocates nothing and survives changes made by its own body.
template <class Key, class Value>
class StableDictionary {
public:
    // The value, or a default one when the key is absent. Never inserts; the result is const so that an
    // assignment to it does not compile.
    const Value operator[](const Key& key) const
    {
        const auto found = dict.find(key);
        return found == dict.end() ? Value{} : found->second;
    }

    // Appends, or replaces the value in its place.
    void Set(const Key& key, Value value)
    {
        if (dict.insert_or_assign(key, value).second) {
            keyLst.push_back(key);
            valueLst.push_back(std::move(value));
            keyArr.reset();
        } else {
            valueLst[PositionOf(key)] = std::move(value);
        }
        valueArr.reset();
    }

    bool Remove(const Key& key)
    {
        const auto found = dict.find(key);
        if (found == dict.end())
            return false;
        const auto position = PositionOf(key);
        dict.erase(found);
        keyLst.erase(keyLst.begin() + position);
        valueLst.erase(valueLst.begin() + position);
        keyArr.reset();
        valueArr.reset();
        return true;
    }

    void Clear() { *this = {}; }

    bool ContainsKey(const Key& key) const { return dict.contains(key); }
    int Count() const { return static_cast<int>(keyLst.size()); }

    // The live lists: not for a loop that may change the dictionary.
    const std::vector<Key>& Keys() const { return keyLst; }
    const std::vector<Value>& Values() const { return valueLst; }

    // The same array until the next change.
    Snapshot<Key> KeyArray() const { return keyArr ? *keyArr : keyArr.emplace(keyLst); }
    Snapshot<Value> ValueArray() const { return valueArr ? *valueArr : valueArr.emplace(valueLst); }

private:
    auto PositionOf(const Key& key) const { return std::find(keyLst.begin(), keyLst.end(), key) - keyLst.begin(); }

    std::unordered_map<Key, Value> dict; // Only for lookups; never walked.
    std::vector<Key> keyLst;
    std::vector<Value> valueLst;
    mutable std::optional<Snapshot<Key>> keyArr;
    mutable std::optional<Snapshot<Value>> valueArr;
};

} // namespace Dravik
