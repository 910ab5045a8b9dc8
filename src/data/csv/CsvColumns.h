#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Velmora {

// One member of an enumeration as a table cell spells it.
struct CsvEnumName {
    std::string_view name;
    int32_t value = 0;
};

// How tables spell the members of an enumeration. CsvEnumNames.cpp has one for each that a column uses.
template <class Enum>
std::span<const CsvEnumName> CsvEnumNames();

// One member of one row, as a file sees it.
struct CsvColumn {
    struct Enumeration {
        void* field = nullptr; // an enumeration over int32_t
        std::span<const CsvEnumName> names;
    };
    // A method by that name: a file that has such a column fails.
    struct ReadOnly {};
    // A member that no cell can fill: a column by that name is logged and passed over.
    struct Unsupported {
        std::string_view typeName;
    };

    // Numbers that do not parse give 0. A bad enumeration name or list throws.
    void Assign(std::string_view cell) const;
    // False for a filled number cell that Assign would turn into 0.
    bool Understands(std::string_view cell) const;
    // The member as a cell, an enumeration as its number and a boolean as 1 or 0.
    std::string Text(char arraySplit) const;

    std::string_view name;
    std::variant<std::string*, int32_t*, float*, double*, bool*, std::vector<int32_t>*, Enumeration, ReadOnly,
                 Unsupported>
        member;
};

// The members of one row, which it lists in CsvBase::Bind. Names are string literals and match exactly, letter case
// included.
class CsvColumns {
public:
    template <class T>
    void Add(std::string_view name, T& field)
    {
        if constexpr (std::is_enum_v<T>) {
            static_assert(std::is_same_v<std::underlying_type_t<T>, int32_t>);
            m_columns.push_back({name, CsvColumn::Enumeration{&field, CsvEnumNames<T>()}});
        } else {
            m_columns.push_back({name, &field});
        }
    }

    void ReadOnly(std::initializer_list<std::string_view> names);
    void Unsupported(std::string_view name, std::string_view typeName);

    const CsvColumn* Find(std::string_view name) const;
    const std::vector<CsvColumn>& All() const { return m_columns; }

private:
    std::vector<CsvColumn> m_columns;
};

} // namespace Velmora
