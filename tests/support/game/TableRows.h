#pragma once

#include "data/CsvManager.h"

namespace Velmora {

// Enters a row with default cells under that key, for a test to fill in.
template <class Row>
Row& AddRow(CsvDic<int32_t, Row>& table, int32_t id)
{
    Row& row = table.Set(id, std::make_shared<Row>());
    if constexpr (requires { row.tid; })
        row.tid = id;
    else if constexpr (requires { row.id; })
        row.id = id;
    return row;
}

} // namespace Velmora
