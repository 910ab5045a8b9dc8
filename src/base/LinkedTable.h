#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace Base::Detail {

// The part of an entry that the table links: its neighbours in insertion order and in its bucket, and its key's hash.
struct TableLink {
    TableLink* previous = nullptr;
    TableLink* next = nullptr;
    TableLink* nextInBucket = nullptr;
    size_t hash = 0;
};

// The part of OrderedMap that does not depend on its types: a hash table whose entries are also linked in the order
// of their insertion. It does not own them.
class LinkedTable {
public:
    TableLink* First() const { return m_first; }
    TableLink* Bucket(size_t hash) const { return m_buckets.empty() ? nullptr : m_buckets[BucketIndex(hash)]; }
    size_t Size() const { return m_size; }

    void Append(TableLink& link);
    void Unlink(TableLink& link);
    void Swap(LinkedTable& other) noexcept;

    // Changes whenever an entry comes or goes.
    uint32_t Version() const { return m_version; }

    [[noreturn]] static void FailOnChange();
    [[noreturn]] static void FailOnMissingKey();
    [[noreturn]] static void FailOnDuplicateKey();

private:
    // Multiplying spreads keys whose low bits agree, such as addresses and round ids.
    size_t BucketIndex(size_t hash) const { return (hash * 0x9e3779b97f4a7c15U >> 32) & (m_buckets.size() - 1); }
    void PutInBucket(TableLink& link);

    std::vector<TableLink*> m_buckets;
    TableLink* m_first = nullptr;
    TableLink* m_last = nullptr;
    size_t m_size = 0;
    uint32_t m_version = 0;
};

// Walks a LinkedTable, showing each entry through `Project`. Stepping on after the table has changed throws.
template <class Value, Value& (*Project)(TableLink&)>
class TableIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::remove_const_t<Value>;
    using difference_type = std::ptrdiff_t;
    using pointer = Value*;
    using reference = Value&;

    TableIterator() = default;
    explicit TableIterator(const LinkedTable& table)
        : m_table(&table), m_link(table.First()), m_version(table.Version())
    {
    }

    Value& operator*() const { return Project(*m_link); }
    Value* operator->() const { return &Project(*m_link); }
    bool operator==(const TableIterator& other) const { return m_link == other.m_link; }

    TableIterator& operator++()
    {
        if (m_table->Version() != m_version)
            LinkedTable::FailOnChange();
        m_link = m_link->next;
        return *this;
    }
    TableIterator operator++(int)
    {
        const TableIterator before = *this;
        ++*this;
        return before;
    }

private:
    const LinkedTable* m_table = nullptr;
    TableLink* m_link = nullptr;
    uint32_t m_version = 0;
};

} // namespace Base::Detail
