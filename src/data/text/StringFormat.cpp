/*
 * Replaces a placeholder by a number in two stages: one Format finds the placeholder and cuts out
 * its format, the other has Scaled write the number and puts it in.
 */
#include "data/text/StringFormat.h"

#include "data/csv/CsvCells.h"

#include <fmt/core.h>

namespace Velmora::StringFormat {

namespace {

// 250 gives "2" for 100 or 100i, and "2.5" for 100f or 100. with a final dot. Whole division cuts
// toward zero, so -250 gives "-2".
std::string Scaled(int32_t value, std::string_view format)
{
    const bool fractional = format.ends_with('f') || format.ends_with('.');
    if (fractional || format.ends_with('i'))
        format.remove_suffix(1);
    // Only these three divisors get through, so the division below never meets a 0.
    if (format != "100" && format != "1000" && format != "10000")
        return "";
    const int32_t divisor = CsvCells::ParseInt(format);
    if (fractional)
        return fmt::format("{}", static_cast<float>(value) / static_cast<float>(divisor));
    return std::to_string(value / divisor);
}

} // namespace

std::string Format(std::string_view s, std::string_view t, int32_t v)
{
    std::string placeholder;
    std::string format;
    if (Format(s, t, placeholder, format))
        return CsvCells::ReplaceAll(s, placeholder, Scaled(v, format));
    return CsvCells::ReplaceAll(s, fmt::format("[{}]", t), std::to_string(v));
}

bool Format(std::string_view s, std::string_view t, std::string& replace, std::string& format)
{
    replace.clear();
    format.clear();
    const size_t open = s.find(fmt::format("[{}", t));
    // When no placeholder was found, open is npos and this search fails too, so one check covers
    // both cases.
    const size_t close = s.find(']', open);
    if (close == std::string_view::npos)
        return false;
    replace = s.substr(open, close + 1 - open);
    // A missing colon is npos and one after the bracket lies beyond close, so both leave the
    // format empty.
    if (const size_t colon = s.find(':', open); colon < close)
        format = s.substr(colon + 1, close - colon - 1);
    return !format.empty();
}

} // namespace Velmora::StringFormat
