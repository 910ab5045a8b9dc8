#pragma once

#include "base/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

using namespace Base;

// One character of a text, with the style that its tags give it.
struct StyledChar {
    char32_t code = 0;
    bool bold = false;
    std::optional<Color> color; // None for the widget's own.
};

// Decodes UTF-8, replacing invalid sequences. With `rich`, the tags <b> and <color=...> (a name, or #rgb, #rgba,
// #rrggbb or #rrggbbaa) and their ends are applied; anything else between angle brackets is ordinary text.
std::vector<StyledChar> ParseMarkup(std::string_view text, bool rich);

// What a reader sees of a text with tags.
std::string StripMarkup(std::string_view text);

} // namespace Engine
