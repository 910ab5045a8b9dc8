#pragma once

#include "data/csv/CsvBase.h"
#include "data/csv/CsvLines.h"

namespace Velmora {

// Something in a file that loading passes over in silence, though its author cannot have meant it.
struct CsvRemark {
    size_t line = 0;
    std::string column;
    std::string message;
};

// Puts the cells of data lines into the members that one header names.
class CsvBinder {
public:
    // With remarks, also notes unknown columns, number cells that do not parse and malformed extra values.
    explicit CsvBinder(CsvLine header, std::vector<CsvRemark>* remarks = nullptr);

    // Members beyond the end of a short line stay as they are. Throws, naming line and column, for a line that is
    // longer than the header and for a cell that its member refuses.
    void Bind(CsvBase& row, const CsvLine& line);

private:
    enum class Role { Ignored, Member, Value, Range };

    struct Target {
        Role role = Role::Ignored;
        size_t member = 0; // index among the row's columns
    };

    void Resolve(const CsvColumns& columns);
    void BindCell(CsvBase& row, const CsvColumns& columns, const CsvLine& line, size_t index);
    void BindExtra(CsvBase& row, const CsvLine& line, size_t index);
    void Remark(const CsvLine& line, size_t index, std::string message);

    CsvLine m_header;
    std::vector<Target> m_targets; // for each field of the header, found at the first row
    std::vector<CsvRemark>* m_remarks;
};

} // namespace Velmora
