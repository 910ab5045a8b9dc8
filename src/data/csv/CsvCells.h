#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of table cells as values. Nothing here depends on the locale.
namespace Velmora::CsvCells {

// Without the blanks at both ends, those of Unicode included.
std::string_view Trim(std::string_view text);
// Empty parts are kept, so the empty text is one part. The parts point into the text.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Optional blanks and sign around digits, and nothing else: not "1.5", not "12abc", nothing beyond 32 bits.
std::optional<int32_t> TryParseInt(std::string_view text);
// The same, but throws.
int32_t ParseInt(std::string_view text);
// The empty text is the empty list; every part of any other must be an integer.
std::vector<int32_t> ParseInts(std::string_view text, char separator = '&');
// The parts between the asterisks.
std::vector<std::string> ParseNames(std::string_view text);

// Optional blanks, sign, digit grouping, decimal point and exponent.
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

// Empty, "0", "否" and "false" in any letter case are false. Everything else is true, even "no".
bool ParseBool(std::string_view text);

} // namespace Velmora::CsvCells
