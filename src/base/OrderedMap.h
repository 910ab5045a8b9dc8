#pragma once

#include "base/LinkedTable.h"

#include <functional>
#include <initializer_list>
#include <utility>
#include <variant>

namespace Base {

// A hash map that is walked in the order of insertion, because that order decides seeded draws and saved bytes.
// Replacing a value keeps its place. An entry keeps its address until it is removed. Adding or removing during a walk
// throws at the next step: walk Keys() or Values() wherever the body can change the map. There is no operator[],
// so that a read can never insert.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<const Key, Value>;
    using key_type = Key;
    using mapped_type = Value;

private:
    struct Entry : Detail::TableLink {
        template <class... Args>
        explicit Entry(const Key& key, Args&&... args) : pair(key, Value(std::forward<Args>(args)...))
        {
        }
        value_type pair;
    };
    static value_type& PairOf(Detail::TableLink& link) { return static_cast<Entry&>(link).pair; }
    static const value_type& ConstPairOf(Detail::TableLink& link) { return PairOf(link); }
    static const Key& KeyOf(Detail::TableLink& link) { return PairOf(link).first; }

public:
    using iterator = Detail::TableIterator<value_type, &PairOf>;
    using const_iterator = Detail::TableIterator<const value_type, &ConstPairOf>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> pairs)
    {
        for (const auto& [key, value] : pairs)
            Set(key, value);
    }
    OrderedMap(const OrderedMap& other)
    {
        for (const auto& [key, value] : other)
            Append(key, value);
    }
    OrderedMap(OrderedMap&& other) noexcept { m_table.Swap(other.m_table); }
    OrderedMap& operator=(OrderedMap other) noexcept
    {
        m_table.Swap(other.m_table);
        return *this;
    }
    ~OrderedMap() { Clear(); }

    size_t Size() const { return m_table.Size(); }
    bool Empty() const { return Size() == 0; }
    bool Contains(const Key& key) const { return FindEntry(key) != nullptr; }

    // The key's value, or null.
    Value* Find(const Key& key)
    {
        Entry* entry = FindEntry(key);
        return entry ? &entry->pair.second : nullptr;
    }
    const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    // The key's value; throws when there is none.
    Value& At(const Key& key)
    {
        Value* value = Find(key);
        if (!value)
            Detail::LinkedTable::FailOnMissingKey();
        return *value;
    }
    const Value& At(const Key& key) const { return const_cast<OrderedMap*>(this)->At(key); }

    Value GetOr(const Key& key, Value fallback = Value()) const
    {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    // Adds a new key; throws when it is there already.
    Value& Add(const Key& key, Value value)
    {
        if (Contains(key))
            Detail::LinkedTable::FailOnDuplicateKey();
        return Append(key, std::move(value));
    }

    // Adds a new key; false, with nothing changed, when it is there already.
    bool TryAdd(const Key& key, Value value)
    {
        if (Contains(key))
            return false;
        Append(key, std::move(value));
        return true;
    }

    // Adds or replaces.
    Value& Set(const Key& key, Value value)
    {
        Value* existing = Find(key);
        return existing ? *existing = std::move(value) : Append(key, std::move(value));
    }

    // The key's value, added as Value() when there is none.
    Value& GetOrAdd(const Key& key)
    {
        Value* existing = Find(key);
        return existing ? *existing : Append(key);
    }

    bool Remove(const Key& key)
    {
        Entry* entry = FindEntry(key);
        if (entry)
            Erase(*entry);
        return entry != nullptr;
    }

    // Removes each entry for which `test(key, value)` holds.
    template <class Test>
    void RemoveIf(Test test)
    {
        for (Detail::TableLink* link = m_table.First(); link;) {
            auto& entry = static_cast<Entry&>(*std::exchange(link, link->next));
            if (test(entry.pair.first, entry.pair.second))
                Erase(entry);
        }
    }

    void Clear()
    {
        while (Detail::TableLink* link = m_table.First())
            Erase(static_cast<Entry&>(*link));
    }

    // Copies, in order.
    std::vector<Key> Keys() const { return {KeyIterator(m_table), KeyIterator()}; }
    std::vector<Value> Values() const
    {
        std::vector<Value> values;
        values.reserve(Size());
        for (const value_type& pair : *this)
            values.push_back(pair.second);
        return values;
    }

    iterator begin() { return iterator(m_table); }
    iterator end() { return {}; }
    const_iterator begin() const { return const_iterator(m_table); }
    const_iterator end() const { return {}; }

private:
    template <class>
    friend class OrderedSet;
    using KeyIterator = Detail::TableIterator<const Key, &KeyOf>;

    Entry* FindEntry(const Key& key) const
    {
        const size_t hash = std::hash<Key>()(key);
        for (Detail::TableLink* link = m_table.Bucket(hash); link; link = link->nextInBucket)
            if (link->hash == hash && KeyOf(*link) == key)
                return static_cast<Entry*>(link);
        return nullptr;
    }

    template <class... Args>
    Value& Append(const Key& key, Args&&... args)
    {
        auto* entry = new Entry(key, std::forward<Args>(args)...);
        entry->hash = std::hash<Key>()(key);
        m_table.Append(*entry);
        return entry->pair.second;
    }

    void Erase(Entry& entry)
    {
        m_table.Unlink(entry);
        delete &entry;
    }

    Detail::LinkedTable m_table;
};

// A set with the order and the rules of OrderedMap.
template <class Key>
class OrderedSet {
    using Map = OrderedMap<Key, std::monostate>;

public:
    using value_type = Key;
    using const_iterator = typename Map::KeyIterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<Key> keys)
    {
        for (const Key& key : keys)
            Add(key);
    }

    size_t Size() const { return m_map.Size(); }
    bool Empty() const { return m_map.Empty(); }
    bool Contains(const Key& key) const { return m_map.Contains(key); }

    // False when the key was there already.
    bool Add(const Key& key) { return m_map.TryAdd(key, {}); }
    bool Remove(const Key& key) { return m_map.Remove(key); }
    void Clear() { m_map.Clear(); }

    // A copy, in order.
    std::vector<Key> Keys() const { return m_map.Keys(); }

    const_iterator begin() const { return const_iterator(m_map.m_table); }
    const_iterator end() const { return {}; }

private:
    Map m_map;
};

} // namespace Base
