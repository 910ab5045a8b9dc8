#include "framework/util/Utf8.h"

#include <iterator>
#include <utf8.h>

namespace Dravik {

std::string ValidUtf8(std::string_view text)
{
    if (utf8::is_valid(text.begin(), text.end()))
        return std::string(text);

    std::string valid;
    try {
        utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    } catch (const utf8::not_enough_room&) {
        // The library throws on a text that ends in the middle of a character.
        valid += "\uFFFD";
    }
    return valid;
}

size_t FindInvalidUtf8(std::string_view text)
{
    const auto invalid = utf8::find_invalid(text.begin(), text.end());
    return invalid == text.end() ? std::string_view::npos : static_cast<size_t>(invalid - text.begin());
}

} // namespace Dravik
