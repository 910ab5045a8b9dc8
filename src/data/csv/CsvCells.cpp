/*
 * Reads numbers, lists, names and booleans out of cell text, without changing that text. The
 * integer and decimal readers share one strict parser that must use up the whole text, and they
 * trim blanks before it. The Try forms give an empty optional on bad input, and the list reader
 * builds on the throwing form, so one bad part fails the whole list.
 */
#include "data/csv/CsvCells.h"

#include "base/Error.h"

#include <algorithm>
#include <charconv>

namespace Velmora::CsvCells {

namespace {

// These are strings rather than characters because the blanks beyond ASCII take several bytes
// each.
constexpr std::string_view Blanks[] = {
    " ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085", "\u00A0", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
    "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000",
};

bool IsVisibleAscii(char c)
{
    // Bytes of multi-byte characters fail this test whether char is signed or not, so Trim goes on
    // to compare them with Blanks.
    return c > ' ' && c <= '~';
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text)
{
    // from_chars takes a minus sign but no plus sign.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Stopping early counts as failure, which refuses "12abc"; a value out of range sets ec. "+-5"
    // kept its plus above and fails here too, instead of passing as -5.
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

template <class Number>
std::optional<Number> ParseDecimal(std::string_view text)
{
    text = Trim(text);
    // Words such as "inf" and "nan" are not numbers in a table.
    if (text.find_first_not_of("0123456789+-.,eE") != std::string_view::npos || text.starts_with(','))
        return std::nullopt;
    const size_t fraction = std::min(text.find_first_of(".eE"), text.size());
    // Commas are dropped only before the fraction or exponent: "1,234.5" becomes "1234.5", while
    // "1.2,5" keeps its comma and is refused.
    return ParseWhole<Number>(ReplaceAll(text.substr(0, fraction), ",", "").append(text.substr(fraction)));
}

} // namespace

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && !IsVisibleAscii(text.front())) {
        const auto blank = std::ranges::find_if(Blanks, [&](std::string_view b) { return text.starts_with(b); });
        // Something invisible that is not a listed blank, such as the first byte of a Chinese
        // character, belongs to the content and ends the trimming.
        if (blank == std::end(Blanks))
            break;
        text.remove_prefix(blank->size());
    }
    while (!text.empty() && !IsVisibleAscii(text.back())) {
        const auto blank = std::ranges::find_if(Blanks, [&](std::string_view b) { return text.ends_with(b); });
        if (blank == std::end(Blanks))
            break;
        text.remove_suffix(blank->size());
    }
    return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        parts.push_back(text.substr(0, end));
    parts.push_back(text);
    return parts;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty search text would be found at 0 forever, hence the first condition. Replaced text
    // is not searched again.
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    result.append(text);
    return result;
}

std::optional<int32_t> TryParseInt(std::string_view text)
{
    return ParseWhole<int32_t>(Trim(text));
}

int32_t ParseInt(std::string_view text)
{
    const std::optional<int32_t> value = TryParseInt(text);
    if (!value)
        Base::Fail("\"{}\" is not an integer", text);
    return *value;
}

std::vector<int32_t> ParseInts(std::string_view text, char separator)
{
    std::vector<int32_t> values;
    // Split would give one empty part here, and ParseInt would throw for it.
    if (text.empty())
        return values;
    for (std::string_view part : Split(text, separator))
        values.push_back(ParseInt(part));
    return values;
}

std::vector<std::string> ParseNames(std::string_view text)
{
    const std::vector<std::string_view> names = Split(text, '*');
    return {names.begin(), names.end()};
}

std::optional<float> TryParseFloat(std::string_view text)
{
    return ParseDecimal<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text)
{
    return ParseDecimal<double>(text);
}

bool ParseBool(std::string_view text)
{
    // Setting bit 0x20 turns "F" (0x46) into "f" (0x66), and no byte other than the two cases of a
    // letter can match it.
    const auto sameLetter = [](char c, char lower) { return (c | 0x20) == lower; };
    const bool spelledOut = std::ranges::equal(Trim(text), std::string_view("false"), sameLetter);
    return !(spelledOut || text.empty() || text == "0" || text == "否");
}

} // namespace Velmora::CsvCells
