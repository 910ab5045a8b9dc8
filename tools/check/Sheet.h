#pragma once

#include "check/Report.h"
#include "data/csv/CsvColumns.h"
#include "nodegraph/RangeInt.h"

namespace Velmora::Check {

class Sheet;

// One line of a source table. Unlike the game's rows it knows where it was written, and columns can be asked for by
// name. Cells are parsed by the game's own functions.
class Row {
public:
    Row(const Sheet& sheet, size_t line, std::vector<std::string> cells);

    const std::string& Key() const { return m_cells.front(); }
    int32_t Id() const;

    // All of these throw for a column that the file lacks.
    const std::string& Text(std::string_view column) const;
    bool Has(std::string_view column) const { return !Text(column).empty(); }
    bool Flag(std::string_view column) const;
    int32_t Int(std::string_view column) const;
    // A list that does not parse is a fault, and empty. So is a range.
    std::vector<int32_t> Ints(std::string_view column) const;
    RangeInt Range(std::string_view column) const;
    std::vector<std::string> Parts(std::string_view column, char separator) const;
    // The keys of the cells under all columns of that name: "any" or "rangeany".
    std::vector<std::string> ExtraKeys(std::string_view column) const;

    template <class Enum>
    Enum As(std::string_view column) const
    {
        Enum value{};
        CsvColumn{column, CsvColumn::Enumeration{&value, CsvEnumNames<Enum>()}}.Assign(Text(column));
        return value;
    }
    template <class Enum>
    bool Is(std::string_view column, Enum value) const
    {
        return As<Enum>(column) == value;
    }

    std::string Place(std::string_view column) const;
    // Reports the cell unless `holds`, which it returns.
    bool Expect(bool holds, std::string_view column, std::string_view message) const;

private:
    const Sheet* m_sheet;
    size_t m_line;
    std::vector<std::string> m_cells;
};

// A CSV file of the content folder.
class Sheet {
public:
    using Test = std::function<bool(const Row&)>;

    // `file` is relative to the folder.
    Sheet(const std::string& folder, std::string file, Report& report);
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    const std::string& File() const { return m_file; }
    const std::vector<std::string>& Columns() const { return m_columns; }
    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }
    size_t Size() const { return m_rows.size(); }

    const Row* Find(std::string_view key) const;
    const Row* Find(int32_t id) const { return Find(std::to_string(id)); }
    std::vector<const Row*> Where(const Test& test) const;
    bool Any(const Test& test) const { return !Where(test).empty(); }

    // Reports the file unless `holds`, which it returns.
    bool Expect(bool holds, std::string_view message) const { return m_report.Expect(holds, m_file, message); }
    void ExpectRows(std::initializer_list<int32_t> ids) const;
    void ExpectRowsFromTo(int32_t first, int32_t last) const;

private:
    friend class Row;

    std::string m_file;
    Report& m_report;
    std::vector<std::string> m_columns;
    std::vector<Row> m_rows;
};

} // namespace Velmora::Check
