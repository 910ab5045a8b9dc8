#pragma once

#include "data/csv/CsvDic.h"

namespace Velmora {

// A keyed table that is put together by hand and can check its rows.
template <class Key, class Row>
class CsvTable {
public:
    virtual ~CsvTable() = default;

    // Replaces a row with the same key.
    void Add(const Key& key, std::shared_ptr<Row> value) { Dic.Set(key, std::move(value)); }
    bool Remove(const Key& key) { return Dic.Remove(key); }
    void Load(const CsvDic<Key, Row>& rows) { Dic.SetAll(rows); }
    const Row* Get(const Key& key) const { return Dic.Find(key); }

    // False at the first row that fails its own check.
    virtual bool DataCheck() const
    {
        for (const auto& [key, row] : Dic) {
            if (!row->DataCheck())
                return false;
        }
        return true;
    }

    CsvDic<Key, Row> Dic;
};

} // namespace Velmora
