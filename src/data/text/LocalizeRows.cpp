/*
 * Picks a row's text for a language in two ways: the generic rows look in a map under a key made
 * of text name and language code, while the interface rows choose among one field per language.
 * Unless a language is passed in, it is read at each call, so a change of setting takes effect at
 * the next one.
 */
#include "data/text/LocalizeRows.h"

#include "data/csv/CsvColumns.h"
#include "data/text/Localize.h"

namespace Velmora {

namespace {

// Getters return references, so the empty text has to outlive the call.
const std::string NoText;

} // namespace

// The text "desc" in Japanese gives "desc_jp". A value that is no language throws in LanguageCode.
template <class Key>
std::string CsvLocalizeRow<Key>::TransName(std::string_view name, GameLanguage lang)
{
    return fmt::format("{}_{}", name, LanguageCode(lang));
}

template <class Key>
const std::string& CsvLocalizeRow<Key>::GetContent(std::string_view name, GameLanguage lang) const
{
    if (const std::string* text = DataDic.Find(TransName(name, lang)))
        return *text;
    Log::Error("cannot find content {} in {} id:{}", name, content_name, id);
    return NoText;
}

template <class Key>
const std::string& CsvLocalizeRow<Key>::GetContent(std::string_view name) const
{
    return GetContent(name, CurrentLanguage());
}

template <class Key>
void CsvLocalizeRow<Key>::AddContent(const std::string& k, std::string v)
{
    if (!DataDic.TryAdd(k, std::move(v)))
        Fail("there are two columns \"{}\"", k);
}

// The template bodies are visible only in this file, so another key type needs its own line here,
// or its users will not link.
template class CsvLocalizeRow<int32_t>;
template class CsvLocalizeRow<std::string>;

void CsvLocalizeMisc::Bind(CsvColumns& columns)
{
    columns.Add("name", name);
    columns.Add("content_zhs", content_zhs);
    columns.Add("content_zht", content_zht);
    columns.Add("content_en", content_en);
    columns.Add("content_ge", content_ge);
    columns.Add("content_jp", content_jp);
    columns.Add("content_ru", content_ru);
    columns.Add("content_es", content_es);
    columns.Add("content_pt", content_pt);
    columns.Add("content_uk", content_uk);
    columns.ReadOnly({"content"});
}

const std::string& CsvLocalizeMisc::content() const
{
    switch (CurrentLanguage()) {
    case GameLanguage::Chinese_Simplified: return content_zhs;
    case GameLanguage::Chinese_Traditional: return content_zht;
    case GameLanguage::English: return content_en;
    case GameLanguage::Germany: return content_ge;
    case GameLanguage::Japanese: return content_jp;
    case GameLanguage::Russian: return content_ru;
    case GameLanguage::Spanish: return content_es;
    case GameLanguage::Portuguese: return content_pt;
    case GameLanguage::Ukrainian: return content_uk;
    // A value outside the enum gives the empty text here, whereas GetContent throws for it.
    default: return NoText;
    }
}

} // namespace Velmora
