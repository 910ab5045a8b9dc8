#pragma once

#include "data/csv/CsvBase.h"
#include "data/csv/CsvDic.h"

// Writes rows back to table files, for tools. Cells are written as they are, without quotes.
namespace Velmora::CsvHelper {

// The "Configs" folder of the application's data, with a trailing separator.
std::string ConfigPath();

// Appends one line for each row to the file at that path, with the members that keys names. A file that does not
// exist, or any file with newFile, first gets a header, in which every key is followed by the separator.
void WriteCSV(const std::string& fileName, const std::vector<std::string>& keys,
              const std::vector<const CsvBase*>& datas, bool newFile, char arraySplit = '&', char split = ',');

using KeyedRows = std::vector<std::pair<std::string, const CsvBase*>>;

// Writes rows under the header of the file ConfigPath() + fileName + ".csv", in place of its rows or after them.
// Throws, leaving the file as it was, when it is missing, has no header or has a column that the rows lack.
void WriteCSVToExistFile(std::string_view fileName, const KeyedRows& rows, char split, char arraySplit, bool overwrite);

template <class Key, class Row>
void WriteCSVToExistFile(std::string_view fileName, const CsvDic<Key, Row>& dataDic, char split = ',',
                         char arraySplit = '&', bool overwrite = true)
{
    KeyedRows rows;
    for (const auto& [key, row] : dataDic)
        rows.emplace_back(fmt::format("{}", key), row);
    WriteCSVToExistFile(fileName, rows, split, arraySplit, overwrite);
}

} // namespace Velmora::CsvHelper
