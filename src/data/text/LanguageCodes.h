#pragma once

#include "data/text/GameLanguage.h"

#include <array>
#include <string_view>

namespace Velmora {

// What the columns of each language end in, in the order of GameLanguage. The folders of content/text bear the same
// names.
constexpr std::array<std::string_view, 9> LanguageCodes = {"zhs", "zht", "en", "ge", "jp", "ru", "es", "pt", "uk"};

// The engine locale of each language, in the same order: it picks the localised fonts and the rules for breaking lines.
constexpr std::array<std::string_view, 9> EngineLocales = {"zh-Hans", "zh-Hant", "en", "de", "ja",
                                                           "ru",      "es",      "pt", "uk"};

} // namespace Velmora
