#pragma once

#include "data/CsvManager.h"
#include "support/Restore.h"

namespace Velmora {

// Gives the table back its rows, in their order, when the test ends, unless the tables' manager has gone by then.
// Changes made inside a row that was there before are not undone: see EditRow.
template <class Key, class Row>
void RestoreAtTestEnd(CsvDic<Key, Row>& table)
{
    Testing::AtTestEnd([&table, before = table, owner = Weak<CsvManager>(CsvManager::Instance)] {
        if (owner)
            table = before;
    });
}

// Enters a row with default cells under that key, for a test to fill in. The table is restored when the test ends.
template <class Row>
Row& AddRow(CsvDic<int32_t, Row>& table, int32_t id)
{
    RestoreAtTestEnd(table);
    Row& row = table.Set(id, std::make_shared<Row>());
    if constexpr (requires { row.tid; })
        row.tid = id;
    else if constexpr (requires { row.id; })
        row.id = id;
    return row;
}

// A row that is there already, for a test to change until it ends.
template <class Key, class Row>
Row& EditRow(CsvDic<Key, Row>& table, const Key& key)
{
    Row& row = table.Edit(key);
    Testing::AtTestEnd([&row, before = row, owner = Weak<CsvManager>(CsvManager::Instance)] {
        if (owner)
            row = before;
    });
    return row;
}

} // namespace Velmora
