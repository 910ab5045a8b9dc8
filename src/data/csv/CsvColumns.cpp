/*
 * Connects cell text with the typed members of a row. A row lists its members as columns, each a
 * name with a pointer or a marker, and the kind held in the variant decides how a cell is read,
 * checked and written back. The pointers lead into the row that was listed, so a column must not
 * be used after that row is gone.
 */
#include "data/csv/CsvColumns.h"

#include "base/Error.h"
#include "data/csv/CsvCells.h"

#include <algorithm>
#include <cstring>
#include <fmt/format.h>

namespace Velmora {

namespace {

// Merges several lambdas into one callable, so that std::visit picks one by the type held. A kind
// added to the variant without a matching case in Assign does not compile.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

// A number, a name, or several names that are combined bit by bit.
int32_t ParseEnumeration(std::string_view cell, std::span<const CsvEnumName> names)
{
    // A number is taken as it is, without checking that some name has that value.
    if (const std::optional<int32_t> number = CsvCells::TryParseInt(cell))
        return *number;
    int32_t value = 0;
    for (std::string_view part : CsvCells::Split(cell, ',')) {
        const auto found = std::ranges::find(names, CsvCells::Trim(part), &CsvEnumName::name);
        if (found == names.end())
            Base::Fail("\"{}\" is not a name that this column takes", part);
        // Names with the values 1 and 2 give 3 for "A, B". An empty part, as after a trailing
        // comma, is looked up like any other.
        value |= found->value;
    }
    return value;
}

} // namespace

void CsvColumn::Assign(std::string_view cell) const
{
    std::visit(Overloaded{
                   [&](std::string* field) { *field = cell; },
                   [&](int32_t* field) { *field = CsvCells::TryParseInt(cell).value_or(0); },
                   [&](float* field) { *field = CsvCells::TryParseFloat(cell).value_or(0); },
                   [&](double* field) { *field = CsvCells::TryParseDouble(cell).value_or(0); },
                   [&](bool* field) { *field = CsvCells::ParseBool(cell); },
                   [&](std::vector<int32_t>* field) { *field = CsvCells::ParseInts(cell); },
                   [&](const Enumeration& enumeration) {
                       // An empty cell keeps the value that the row already has, unlike a number
                       // cell, where empty gives 0.
                       if (cell.empty())
                           return;
                       const int32_t value = ParseEnumeration(cell, enumeration.names);
                       // The real enumeration type is not known here, only that it is stored as an
                       // int32_t, so the bytes are copied instead of written through a cast
                       // pointer.
                       std::memcpy(enumeration.field, &value, sizeof value);
                   },
                   [](ReadOnly) { Base::Fail("the member is read-only"); },
                   [](Unsupported) {},
               },
               member);
}

bool CsvColumn::Understands(std::string_view cell) const
{
    if (cell.empty())
        return true;
    if (std::holds_alternative<int32_t*>(member))
        return CsvCells::TryParseInt(cell).has_value();
    if (std::holds_alternative<float*>(member))
        return CsvCells::TryParseFloat(cell).has_value();
    if (std::holds_alternative<double*>(member))
        return CsvCells::TryParseDouble(cell).has_value();
    // Text and booleans take any cell, and a bad enumeration name or list needs no report from
    // here because Assign throws for it.
    return true;
}

std::string CsvColumn::Text(char arraySplit) const
{
    // The bool case wins over the generic pointer case because a plain function is preferred to an
    // equally good template. Enumerations are written as numbers, which ParseEnumeration reads
    // back.
    return std::visit(Overloaded{
                          [](auto* field) { return fmt::format("{}", *field); },
                          [](bool* field) { return std::string(*field ? "1" : "0"); },
                          [&](std::vector<int32_t>* field) {
                              return fmt::format("{}", fmt::join(*field, std::string_view(&arraySplit, 1)));
                          },
                          [](const Enumeration& enumeration) {
                              int32_t value = 0;
                              std::memcpy(&value, enumeration.field, sizeof value);
                              return std::to_string(value);
                          },
                          [](ReadOnly) { return std::string(); },
                          [](Unsupported) { return std::string(); },
                      },
                      member);
}

void CsvColumns::ReadOnly(std::initializer_list<std::string_view> names)
{
    for (std::string_view name : names)
        m_columns.push_back({name, CsvColumn::ReadOnly{}});
}

void CsvColumns::Unsupported(std::string_view name, std::string_view typeName)
{
    m_columns.push_back({name, CsvColumn::Unsupported{typeName}});
}

const CsvColumn* CsvColumns::Find(std::string_view name) const
{
    // The result points into m_columns, so adding a column may invalidate it. CsvBinder relies on
    // it being an element of All() when it works out the index.
    const auto found = std::ranges::find(m_columns, name, &CsvColumn::name);
    return found == m_columns.end() ? nullptr : &*found;
}

} // namespace Velmora
