#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Fills the placeholders of localised texts. [value] takes a number as it is; [value:100] takes it divided by 100
// (or 1000, or 10000) without the fraction, and [value:100f] with it.
namespace Velmora::StringFormat {

// s with the placeholder of key t filled from v. Only the first placeholder that begins with t is interpreted, and
// an unknown format gives the empty text.
std::string Format(std::string_view s, std::string_view t, int32_t v);

// Whether the first placeholder that begins with t has a format; gives its whole text and that format.
bool Format(std::string_view s, std::string_view t, std::string& replace, std::string& format);

} // namespace Velmora::StringFormat
