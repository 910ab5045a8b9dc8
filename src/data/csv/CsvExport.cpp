/*
 * Turns rows back into comma-style text, by letting each row's own Bind list its members by column
 * name and asking those columns for their text. One writer follows a caller's list of keys and can
 * start a new file; the other follows the header already in a table under the configuration
 * folder. Both build the whole text in memory and write it in one call at the end, so a row that
 * fails leaves the file untouched.
 */
#include "data/csv/CsvExport.h"

#include "base/Files.h"
#include "data/csv/CsvColumns.h"
#include "data/csv/CsvHelper.h"
#include "engine/assets/AssetStore.h"

#include <fmt/format.h>

namespace Velmora::CsvHelper {

namespace {

CsvColumns ColumnsOf(const CsvBase& row)
{
    // Listing the members changes nothing, and they are only read here.
    CsvColumns columns;
    const_cast<CsvBase&>(row).Bind(columns);
    return columns;
}

template <class Cells>
void AppendLine(std::string& text, const Cells& cells, char split)
{
    // A kept file may lack a final line feed; without this the first new row would join its last
    // line.
    if (!text.empty() && !text.ends_with('\n'))
        text += '\n';
    text += fmt::format("{}\n", fmt::join(cells, std::string_view(&split, 1)));
}

} // namespace

std::string ConfigPath()
{
    return fmt::format("{}/{}/", AssetStore::I().Folder(), CFG_Dir);
}

void WriteCSV(const std::string& fileName, const std::vector<std::string>& keys,
              const std::vector<const CsvBase*>& datas, bool newFile, char arraySplit, char split)
{
    std::string text;
    if (!newFile && FileExists(fileName)) {
        text = ReadTextFile(fileName);
    } else {
        for (const std::string& key : keys)
            text += key + split;
        text += '\n';
    }
    for (const CsvBase* row : datas) {
        const CsvColumns columns = ColumnsOf(Require(row));
        std::vector<std::string> cells;
        for (const std::string& key : keys) {
            const CsvColumn* column = columns.Find(key);
            // A key that the row does not bind gives an empty cell here, whereas
            // WriteCSVToExistFile fails on it.
            cells.push_back(column ? column->Text(arraySplit) : "");
        }
        AppendLine(text, cells, split);
    }
    WriteFileAtomic(fileName, text);
}

void WriteCSVToExistFile(std::string_view fileName, const KeyedRows& rows, char split, char arraySplit, bool overwrite)
{
    const std::string path = fmt::format("{}{}.csv", ConfigPath(), fileName);
    if (!FileExists(path))
        Fail("can not find file {}", path);
    // The lines point into this string, so it has to stay alive and unchanged while they are in
    // use.
    const std::string existing = ReadTextFile(path);
    const std::vector<CsvLine> lines = ReadCsvLines(existing);
    if (lines.empty())
        Fail("no table header in file");
    const std::vector<std::string_view> header = CsvCells::Split(lines.front().text, split);

    // Overwriting keeps the header line alone, so comment lines and a byte-order mark go too;
    // appending keeps the old text whole.
    std::string text = overwrite ? fmt::format("{}\n", lines.front().text) : existing;
    for (const auto& [key, row] : rows) {
        const CsvColumns columns = ColumnsOf(Require(row));
        std::vector<std::string> cells;
        for (std::string_view name : header) {
            const CsvColumn* column = columns.Find(name);
            // The id column takes the key of the pair and is tested first, so a row class that
            // binds no such member still passes.
            if (name == "id" || name == "ID")
                cells.push_back(key);
            else if (column)
                cells.push_back(column->Text(arraySplit));
            else
                Fail("can not find value key {} of data {}", name, key);
        }
        AppendLine(text, cells, split);
    }
    WriteFileAtomic(path, text);
}

} // namespace Velmora::CsvHelper
