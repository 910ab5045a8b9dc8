#include "data/csv/CsvBase.h"

namespace Velmora {

bool CsvAny::GetIntValue(std::string_view key, int32_t& value) const
{
    // A row has a handful of extra values at most, and battle code asks for them: a walk spares building a key.
    for (const auto& [name, stored] : DataDic) {
        if (name == key) {
            value = stored;
            return true;
        }
    }
    value = Missing;
    return false;
}

bool CsvAny::CheckInt(std::string_view key) const
{
    int32_t value = 0;
    return !key.empty() && GetIntValue(key, value);
}

void CsvBase::SetValue(const std::string& key, int32_t value)
{
    if (!any.DataDic.TryAdd(key, value))
        Fail("the row already has the value \"{}\"", key);
}

void CsvBase::SetRandomInt(const std::string& key, std::string_view value)
{
    if (!any.RangeDataDic.TryAdd(key, RangeInt(key, value, '~')))
        Fail("the row already has the range \"{}\"", key);
}

int32_t CsvBase::GetInt(std::string_view key) const
{
    int32_t value = 0;
    if (!TryGetInt(key, value))
        Log::Error("can not find value with key {}", key);
    return value;
}

} // namespace Velmora
