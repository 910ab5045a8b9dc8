#pragma once

#include "nodegraph/RangeInt.h"
#include "shell/Prelude.h"

namespace Velmora {

class CsvColumns;

// The extra values of one row, from its columns headed "any" (key_50) and "rangeany" (key_10~20), in column order.
class CsvAny {
public:
    // What a look-up gives for a key that the row lacks. It must not be negated or added to.
    static constexpr int32_t Missing = INT32_MIN;

    // Sets value to Missing and returns false when there is no such key.
    bool GetIntValue(std::string_view key, int32_t& value) const;
    bool CheckInt(std::string_view key) const;

    OrderedMap<std::string, int32_t> DataDic;
    OrderedMap<std::string, RangeInt> RangeDataDic;
};

// One line of a data table. A row class has a field for each column, named like the column, and lists them in Bind.
// What is worked out from the cells, or looked up in the current language, is a method.
//
// The rows of the table manager live until the game shuts down, so a `const CsvX*` may be stored.
class CsvBase {
public:
    virtual ~CsvBase() = default;

    // Lists the members that a file may name. Reading, reloading and exporting all go by this one list.
    virtual void Bind(CsvColumns& columns) = 0;
    virtual bool DataCheck() const { return true; }
    // Runs once the cells are bound. It may look at this row only: other tables may not be loaded yet.
    virtual void Init() {}

    // Both throw for a key that the row already holds.
    void SetValue(const std::string& key, int32_t value);
    void SetRandomInt(const std::string& key, std::string_view value);

    bool TryGetInt(std::string_view key, int32_t& value) const { return any.GetIntValue(key, value); }
    // Logs an error and gives CsvAny::Missing when there is no such key.
    int32_t GetInt(std::string_view key) const;
    bool CheckInt(std::string_view key) const { return any.CheckInt(key); }

    CsvAny any;
};

// A value that a row works out from its cells on first use and then keeps. If that throws, the next use tries again.
template <class T>
class CsvCache {
public:
    template <class Build>
    T& Get(Build&& build) const
    {
        if (!m_value)
            m_value = build();
        return *m_value;
    }

private:
    mutable std::optional<T> m_value;
};

} // namespace Velmora
