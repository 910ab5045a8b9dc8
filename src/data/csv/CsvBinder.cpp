/*
 * Fills rows from the lines of one table, with the header deciding where each cell goes. The first
 * row settles a target for each header field and later rows reuse it by position, so a binder
 * serves one header and one row class. A cell then goes into a member through its column, or into
 * the row's extra values. Oddities that do not stop loading become remarks if the caller gave a
 * list for them.
 */
#include "data/csv/CsvBinder.h"

#include "data/csv/CsvCells.h"
#include "data/csv/CsvColumns.h"

#include <cxxabi.h>
#include <typeinfo>

namespace Velmora {

namespace {

std::string ClassName(const CsvBase& row)
{
    // The demangler allocates its result with malloc, so free must release it. On failure it gives
    // null, and the mangled name stands in.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(row).name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : typeid(row).name();
    // Without a colon, rfind gives npos and npos + 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

} // namespace

CsvBinder::CsvBinder(CsvLine header, std::vector<CsvRemark>* remarks) : m_header(std::move(header)), m_remarks(remarks)
{
}

void CsvBinder::Bind(CsvBase& row, const CsvLine& line)
{
    if (line.fields.size() > m_header.fields.size())
        Fail("line {} has {} fields, but the header only {}", line.number, line.fields.size(), m_header.fields.size());

    // The columns point into this very row, so they are listed anew each time, while m_targets
    // keeps only indexes. That works as long as Bind lists the same members in the same order for
    // every row.
    CsvColumns columns;
    row.Bind(columns);
    if (m_targets.empty())
        Resolve(columns);

    for (size_t i = 0; i < line.fields.size(); ++i) {
        try {
            BindCell(row, columns, line, i);
        } catch (const std::exception& error) {
            Fail("line {}, column {}: {}", line.number, m_header.fields[i], error.what());
        }
    }
}

void CsvBinder::Resolve(const CsvColumns& columns)
{
    for (size_t i = 0; i < m_header.fields.size(); ++i) {
        const std::string_view name = CsvCells::Trim(m_header.fields[i]);
        Target& target = m_targets.emplace_back();
        if (const CsvColumn* column = columns.Find(name))
            target = {Role::Member, static_cast<size_t>(column - columns.All().data())};
        else if (name == "any")
            target.role = Role::Value;
        else if (name == "rangeany")
            target.role = Role::Range;
        else if (i > 0) // the first column is the key, whether or not the row keeps it
            Remark(m_header, i, "unknown column");
    }
}

void CsvBinder::BindCell(CsvBase& row, const CsvColumns& columns, const CsvLine& line, size_t index)
{
    const Target& target = m_targets[index];
    if (target.role == Role::Ignored)
        return;
    if (target.role != Role::Member)
        return BindExtra(row, line, index);

    const CsvColumn& column = columns.All()[target.member];
    const std::string& cell = line.fields[index];
    if (const auto* unsupported = std::get_if<CsvColumn::Unsupported>(&column.member)) {
        Log::Info("got here {} {} {}", ClassName(row), m_header.fields[index], unsupported->typeName);
        Remark(line, index, "no cell can fill this member");
    }
    // This must look at the text itself: once Assign has run, a bad number can no longer be told
    // from a real 0.
    if (m_remarks && !column.Understands(cell))
        Remark(line, index, fmt::format("\"{}\" is not a number", cell));
    column.Assign(cell);
}

void CsvBinder::BindExtra(CsvBase& row, const CsvLine& line, size_t index)
{
    // A "#" anywhere switches the cell off.
    const std::string& cell = line.fields[index];
    if (cell.empty() || cell.find('#') != std::string::npos)
        return;
    // "key_50" gives "key" and "50". "my_key_50" gives three parts, so it is passed over with a
    // remark, whereas "key_x" splits well and then throws in ParseInt.
    const std::vector<std::string_view> parts = CsvCells::Split(cell, '_');
    if (parts.size() != 2)
        Remark(line, index, fmt::format("\"{}\" is not a key and a value joined by one \"_\"", cell));
    else if (m_targets[index].role == Role::Value)
        row.SetValue(std::string(parts[0]), CsvCells::ParseInt(parts[1]));
    else
        row.SetRandomInt(std::string(parts[0]), parts[1]);
}

void CsvBinder::Remark(const CsvLine& line, size_t index, std::string message)
{
    if (m_remarks)
        m_remarks->push_back({line.number, m_header.fields[index], std::move(message)});
}

} // namespace Velmora
