#pragma once

#include "data/text/GameLanguage.h"

#include <string>
#include <string_view>

namespace Velmora {

// The language of the settings; before login, that of the device.
GameLanguage CurrentLanguage();

// What the columns of a language end in: "en", "zhs", "jp". Throws for a value that is no language.
std::string_view LanguageCode(GameLanguage language);

inline namespace CsvLocalizeMiscExt {

// The interface text of that name in the current language. A name without a row is logged, and its text says so.
std::string Localize(std::string_view name);

} // namespace CsvLocalizeMiscExt

} // namespace Velmora
