#pragma once

#include "shell/Prelude.h"

namespace Velmora {

// The rows of one table by key (int32_t or std::string), in the order of the file's lines; seeded picks depend on
// that order. Walk it with `for (const auto& [id, row] : table)`, where row is a `const Row*`.
//
// Rows never move, and copies of a table share them. They are stored without their type, so that a header can hold
// dozens of tables of forward-declared rows for the compile time of two maps.
template <class Key, class Row>
class CsvDic {
    using Store = OrderedMap<Key, std::shared_ptr<void>>;

public:
    class Iterator {
    public:
        using Position = decltype(std::declval<const Store&>().begin());

        explicit Iterator(Position position) : m_position(position) {}

        const std::pair<Key, const Row*>& operator*()
        {
            const auto& [key, row] = *m_position;
            m_current = {key, static_cast<const Row*>(row.get())};
            return m_current;
        }
        Iterator& operator++()
        {
            ++m_position;
            return *this;
        }
        bool operator==(const Iterator& other) const { return m_position == other.m_position; }

    private:
        Position m_position;
        std::pair<Key, const Row*> m_current{};
    };

    Iterator begin() const { return Iterator(m_rows.begin()); }
    Iterator end() const { return Iterator(m_rows.end()); }
    size_t Size() const { return m_rows.Size(); }
    bool Empty() const { return m_rows.Empty(); }
    bool Contains(const Key& key) const { return m_rows.Contains(key); }

    // The row under the key, or null. The empty text names no row.
    const Row* Find(const Key& key) const
    {
        if constexpr (std::is_same_v<Key, std::string>) {
            if (key.empty())
                return nullptr;
        }
        const auto* row = m_rows.Find(key);
        return row ? static_cast<const Row*>(row->get()) : nullptr;
    }

    // The row under the key, which must exist.
    const Row& At(const Key& key) const
    {
        const auto* row = m_rows.Find(key);
        if (!row)
            Fail("the table has no row {}", key);
        return *static_cast<const Row*>(row->get());
    }

    std::vector<Key> Keys() const
    {
        std::vector<Key> keys;
        for (const auto& [key, row] : m_rows)
            keys.push_back(key);
        return keys;
    }

    std::vector<const Row*> Values() const
    {
        std::vector<const Row*> rows;
        for (const auto& [key, row] : m_rows)
            rows.push_back(static_cast<const Row*>(row.get()));
        return rows;
    }

    // The rest is for whoever builds the table.

    // The row under the key, which must exist, for changing.
    Row& Edit(const Key& key) { return const_cast<Row&>(At(key)); }

    // A row that replaces another takes its place in the order.
    Row& Set(const Key& key, std::shared_ptr<Row> row)
    {
        m_rows.Set(key, row);
        return *row;
    }

    // Shares every row of another table, as Set would.
    void SetAll(const CsvDic& other)
    {
        for (const auto& [key, row] : other.m_rows)
            m_rows.Set(key, row);
    }

    bool Remove(const Key& key) { return m_rows.Remove(key); }

private:
    Store m_rows;
};

namespace CsvManagerExt {

// Copies every pair of dic1 into dic0, in dic1's order, over any row with the same key.
template <class Key, class Row>
void Load(CsvDic<Key, Row>& dic0, const CsvDic<Key, Row>& dic1)
{
    dic0.SetAll(dic1);
}

} // namespace CsvManagerExt

} // namespace Velmora
