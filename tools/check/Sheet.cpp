/*
 * Loads a CSV file into rows and reads their cells by column name. Cells stay text and are parsed
 * at each request: a single number that cannot be read counts as 0, while a bad list or range is
 * reported and yields a default. Rows point back to their sheet for its columns, file name and
 * report, so a sheet must stay where it was built.
 */
#include "check/Sheet.h"

#include "base/Files.h"
#include "data/csv/CsvCells.h"
#include "data/csv/CsvLines.h"

namespace Velmora::Check {

Row::Row(const Sheet& sheet, size_t line, std::vector<std::string> cells)
    : m_sheet(&sheet), m_line(line), m_cells(std::move(cells))
{
    // Pads a short line with empty cells and cuts a long one, so that an index found in the header
    // fits every row.
    m_cells.resize(sheet.Columns().size());
}

int32_t Row::Id() const
{
    return CsvCells::TryParseInt(Key()).value_or(0);
}

const std::string& Row::Text(std::string_view column) const
{
    const std::vector<std::string>& columns = m_sheet->Columns();
    const auto found = std::find(columns.begin(), columns.end(), column);
    // Fail must not return, or the index below would lie one past the last cell.
    if (found == columns.end())
        Fail("{} has no column {}", m_sheet->File(), column);
    return m_cells[static_cast<size_t>(found - columns.begin())];
}

bool Row::Flag(std::string_view column) const
{
    return CsvCells::ParseBool(Text(column));
}

int32_t Row::Int(std::string_view column) const
{
    return CsvCells::TryParseInt(Text(column)).value_or(0);
}

std::vector<int32_t> Row::Ints(std::string_view column) const
{
    std::vector<int32_t> values;
    // The list stays empty when parsing throws. Reading the same bad cell again adds nothing, as
    // the report keeps each fault once.
    m_sheet->m_report.Attempt(Place(column), [&] { values = CsvCells::ParseInts(Text(column)); });
    return values;
}

RangeInt Row::Range(std::string_view column) const
{
    RangeInt range;
    m_sheet->m_report.Attempt(Place(column), [&] { range = RangeInt(std::string(column), Text(column), '~'); });
    return range;
}

std::vector<std::string> Row::Parts(std::string_view column, char separator) const
{
    if (!Has(column))
        return {};
    const std::vector<std::string_view> parts = CsvCells::Split(Text(column), separator);
    return {parts.begin(), parts.end()};
}

std::vector<std::string> Row::ExtraKeys(std::string_view column) const
{
    std::vector<std::string> keys;
    // Walks all cells because a header may repeat a name, where Text sees only the first. Cells
    // 1001_5, 1002 and #1003 give 1001 and 1002.
    for (size_t i = 0; i < m_cells.size(); ++i) {
        const std::string& cell = m_cells[i];
        if (m_sheet->Columns()[i] == column && !cell.empty() && cell.find('#') == cell.npos)
            keys.push_back(cell.substr(0, cell.find('_')));
    }
    return keys;
}

std::string Row::Place(std::string_view column) const
{
    return fmt::format("{}:{}: row {}, column {}", m_sheet->File(), m_line, Key(), column);
}

bool Row::Expect(bool holds, std::string_view column, std::string_view message) const
{
    if (!holds)
        m_sheet->m_report.Add(Place(column), message);
    return holds;
}

Sheet::Sheet(const std::string& folder, std::string file, Report& report) : m_file(std::move(file)), m_report(report)
{
    const std::string bytes = ReadTextFile(folder + "/" + m_file);
    for (CsvLine& line : ReadCsvLines(bytes)) {
        // The first line is the header. It must be stored before any row is built, since a row
        // takes its size from it.
        if (m_columns.empty())
            m_columns = std::move(line.fields);
        else
            m_rows.emplace_back(*this, line.number, std::move(line.fields));
    }
}

const Row* Sheet::Find(std::string_view key) const
{
    // With a repeated key the first row in the file wins.
    const auto found = std::find_if(begin(), end(), [&](const Row& row) { return row.Key() == key; });
    return found == end() ? nullptr : &*found;
}

std::vector<const Row*> Sheet::Where(const Test& test) const
{
    std::vector<const Row*> rows;
    for (const Row& row : m_rows)
        if (test(row))
            rows.push_back(&row);
    return rows;
}

void Sheet::ExpectRows(std::initializer_list<int32_t> ids) const
{
    for (const int32_t id : ids)
        Expect(Find(id), fmt::format("the game asks for row {}", id));
}

void Sheet::ExpectRowsFromTo(int32_t first, int32_t last) const
{
    for (int32_t id = first; id <= last; ++id)
        ExpectRows({id});
}

} // namespace Velmora::Check
