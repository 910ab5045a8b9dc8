#pragma once

#include <string>
#include <string_view>

namespace Dravik {

// The text with each malformed sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

} // namespace Dravik
