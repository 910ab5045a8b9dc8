#pragma once

#include "data/csv/CsvBase.h"
#include "data/csv/CsvDic.h"
#include "data/text/GameLanguage.h"

namespace Velmora {

// The texts of one row of a localisation file: a column for each text and language, such as name_en or desc_jp.
template <class Key>
class CsvLocalizeRow {
public:
    // The column of a text in a language.
    static std::string TransName(std::string_view name, GameLanguage lang);

    // A missing column logs an error and gives the empty text: no language stands in for another.
    const std::string& GetContent(std::string_view name, GameLanguage lang) const;
    // In the current language.
    const std::string& GetContent(std::string_view name) const;

    // Throws for a column that the row already has.
    void AddContent(const std::string& k, std::string v);

    std::string content_name; // the file, for messages
    Key id{};
    OrderedMap<std::string, std::string> DataDic;
};

extern template class CsvLocalizeRow<int32_t>;
extern template class CsvLocalizeRow<std::string>;

class CsvLocalizeContent final : public CsvLocalizeRow<int32_t> {};
class CsvLocalizeContentStringKey final : public CsvLocalizeRow<std::string> {};

// Localize/Misc.csv: one text of the interface, in every language.
class CsvLocalizeMisc final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    // In the current language.
    const std::string& content() const;

    std::string name;
    std::string content_zhs;
    std::string content_zht;
    std::string content_en;
    std::string content_ge;
    std::string content_jp;
    std::string content_ru;
    std::string content_es;
    std::string content_pt;
    std::string content_uk;
};

// The texts of a data row. Every row whose texts are read needs them, so this throws when the table has none.
template <class Key, class Row>
const Row& RowTexts(const CsvDic<Key, Row>& table, const Key& key, std::string_view rowClass)
{
    const Row* texts = table.Find(key);
    if (!texts)
        Fail("{} has no localisation row {}", rowClass, key);
    return *texts;
}

} // namespace Velmora
