/*
 * Reads the language from the settings, gives the column ending that belongs to it, and finds
 * interface texts by name.
 */
#include "data/text/Localize.h"

#include "data/CsvManager.h"
#include "data/text/LanguageCodes.h"
#include "data/text/LocalizeRows.h"
#include "progress/saves/GameData.h"

namespace Velmora {

GameLanguage CurrentLanguage()
{
    return GameData::I().GameLanguage;
}

std::string_view LanguageCode(GameLanguage language)
{
    // A negative value turns into a huge index here, so the one comparison below refuses values on
    // both sides of the range.
    const auto index = static_cast<size_t>(language);
    if (index >= LanguageCodes.size())
        Fail("{} is not a language", static_cast<int32_t>(language));
    return LanguageCodes[index];
}

std::string CsvLocalizeMiscExt::Localize(std::string_view name)
{
    if (const CsvLocalizeMisc* row = CsvManager::I().GetLocalizeMisc(std::string(name)))
        return row->content();
    Log::Warning("missing localize {}", name);
    return fmt::format("{} missing localize", name);
}

} // namespace Velmora
