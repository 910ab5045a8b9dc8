#pragma once

#include <string>
#include <string_view>

namespace Dravik {

// The text with each malformed sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

// Where the first malformed sequence begins (a truncated or overlong one, a byte that cannot begin a character, a
// surrogate or a code point beyond U+10FFFF), or npos for well-formed text.
size_t FindInvalidUtf8(std::string_view text);

} // namespace Dravik
