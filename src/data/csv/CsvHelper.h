#pragma once

#include "data/csv/CsvBinder.h"
#include "data/csv/CsvCells.h"
#include "data/csv/CsvDic.h"

namespace Velmora {
class CsvLocalizeContent;
class CsvLocalizeContentStringKey;
} // namespace Velmora

// Reads table files into typed rows. The first line that is not a comment names the columns, the first column is the
// key, and the separator is the comma. Whatever goes wrong in a file ends in one exception that names it.
namespace Velmora::CsvHelper {

constexpr std::string_view CFG_Dir = "Configs";

// The asset key of a table file.
std::string GetCfgPath(std::string_view fileName);

inline std::vector<std::string> EnumerateCsvLine(std::string_view line)
{
    return SplitCsvLine(line);
}

template <class Key, class Row>
const Row* GetCfg(const std::type_identity_t<Key>& key, const CsvDic<Key, Row>& infos)
{
    return infos.Find(key);
}

// Gives a row its key in place of the first column.
template <class Row>
using KeyFunction = std::function<std::string(const Row&)>;

// While set, hears of everything doubtful in the data files that are read by name. It is for content checks.
inline std::function<void(std::string_view fileName, const CsvRemark& remark)> OnRemark;

// The work that does not depend on the class of the rows.
namespace Detail {

using MakeRow = std::shared_ptr<CsvBase> (*)();
// Returns false when the key is taken.
using AddRow = std::function<bool(const std::string& firstField, const std::shared_ptr<CsvBase>& row)>;
using FindRow = std::function<CsvBase*(const std::string& firstField)>;

// Both return false for no bytes at all.
bool Parse(std::string_view bytes, MakeRow make, const AddRow& add, std::vector<CsvRemark>* remarks);
bool ParseFile(std::string_view name, MakeRow make, const AddRow& add);
[[noreturn]] void FailFile(std::string_view name, std::string_view reason);
void Reload(std::string_view name, const FindRow& find);

template <class Row>
std::shared_ptr<CsvBase> NewRow()
{
    return std::make_shared<Row>();
}

template <class Key, class Row>
bool TryAdd(CsvDic<Key, Row>& table, const Key& key, const std::shared_ptr<CsvBase>& row)
{
    if (table.Contains(key))
        return false;
    table.Set(key, std::static_pointer_cast<Row>(row));
    return true;
}

template <class Row>
AddRow AddByText(CsvDic<std::string, Row>& table, const KeyFunction<Row>& keyGenFunc)
{
    return [&](const std::string& firstField, const std::shared_ptr<CsvBase>& row) {
        return TryAdd(table, keyGenFunc ? keyGenFunc(static_cast<const Row&>(*row)) : firstField, row);
    };
}

} // namespace Detail

// The table in the given contents of a file; none for no bytes at all, whereas a header alone is an empty table.
template <class Row>
std::optional<CsvDic<std::string, Row>> ParseStringCsv(std::string_view bytes, const KeyFunction<Row>& keyGenFunc = {},
                                                       std::vector<CsvRemark>* remarks = nullptr)
{
    CsvDic<std::string, Row> table;
    if (!Detail::Parse(bytes, Detail::NewRow<Row>, Detail::AddByText(table, keyGenFunc), remarks))
        return std::nullopt;
    return table;
}

// The same for the file of that name, such as "Actor.csv" or "Localize/Misc.csv".
template <class Row>
std::optional<CsvDic<std::string, Row>> ReadStringCsv(std::string_view name, const KeyFunction<Row>& keyGenFunc = {})
{
    CsvDic<std::string, Row> table;
    if (!Detail::ParseFile(name, Detail::NewRow<Row>, Detail::AddByText(table, keyGenFunc)))
        return std::nullopt;
    return table;
}

// A table whose first column holds integers. A file of no bytes fails.
template <class Row>
CsvDic<int32_t, Row> ReadIntCsv(std::string_view name)
{
    CsvDic<int32_t, Row> table;
    const auto add = [&](const std::string& firstField, const std::shared_ptr<CsvBase>& row) {
        return Detail::TryAdd(table, CsvCells::ParseInt(firstField), row);
    };
    if (!Detail::ParseFile(name, Detail::NewRow<Row>, add))
        Detail::FailFile(name, "the file is empty");
    return table;
}

// Both bind a file onto the rows that a table already has, without their Init. A line without a row is logged and
// skipped, and so is a file that cannot be loaded.
template <class Row>
void ReloadStringCsv(CsvDic<std::string, Row>& dic, std::string_view name)
{
    Detail::Reload(name, [&](const std::string& key) { return dic.Contains(key) ? &dic.Edit(key) : nullptr; });
}

template <class Row>
void ReloadIntCsv(CsvDic<int32_t, Row>& dic, std::string_view name)
{
    Detail::Reload(name, [&](const std::string& firstField) {
        const int32_t key = CsvCells::ParseInt(firstField);
        return dic.Contains(key) ? &dic.Edit(key) : nullptr;
    });
}

// The localisation file of that name. Unlike a data file it may be empty, its header is not trimmed, a short line
// has empty texts, and a later row replaces one with the same key.
CsvDic<int32_t, CsvLocalizeContent> ReadCsvLocalizeContent(std::string_view name);
CsvDic<std::string, CsvLocalizeContentStringKey> ReadStringCsvLocalizeContent(std::string_view name);

} // namespace Velmora::CsvHelper
