/*
 * Reads one table from a folder per language, checks each translation against the English one and
 * writes them all out as a single CSV. ReadSource parses a file into rows by key,
 * CompareWithEnglish finds columns and rows that English lacks, and JoinTextSources walks the
 * English rows to build the result. Problems that would garble the table throw through Fail, while
 * lesser ones go into one list of remarks that is handed through the steps.
 */
#include "data/text/TextSources.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Lists.h"
#include "base/OrderedMap.h"
#include "data/csv/CsvCells.h"
#include "data/csv/CsvLines.h"
#include "data/text/LanguageCodes.h"

namespace Velmora {

using namespace Base;

namespace {

constexpr std::string_view English = LanguageCodes[static_cast<size_t>(GameLanguage::English)];

// One table in one language.
struct Source {
    std::string name; // for messages: "jp/Actor.csv"
    std::vector<std::string> header;
    OrderedMap<std::string, std::vector<std::string>> rows; // by key, each as long as the header

    // Empty when the row or the column is missing.
    std::string_view Text(const std::string& key, const std::string& column) const
    {
        const std::vector<std::string>* row = rows.Find(key);
        const int index = IndexOf(header, column);
        // The index is in range because ReadSource makes each row as long as the header. The view
        // points into the row, so it holds only while this Source does.
        return row && index >= 0 ? std::string_view((*row)[index]) : std::string_view();
    }
};

Source ReadSource(const std::string& folder, std::string_view language, const std::string& fileName,
                  std::vector<std::string>& remarks)
{
    Source source{fmt::format("{}/{}", language, fileName)};
    const std::string path = folder + "/" + source.name;
    // A missing file reads as empty. For a translation, that leaves English to fill in every text;
    // for English itself, JoinTextSources throws.
    const std::string bytes = FileExists(path) ? ReadTextFile(path) : "";
    for (CsvLine& line : ReadCsvLines(bytes)) {
        if (source.header.empty()) {
            source.header = std::move(line.fields);
            continue;
        }
        if (line.fields.size() > source.header.size())
            Fail("{}:{}: more fields than columns; a text with a comma needs quotes around it", source.name,
                 line.number);
        // AsField puts quotes around a text without escaping what is inside, so a quote within it
        // would end the field early.
        for (const std::string& field : line.fields) {
            if (field.find('"') != std::string::npos)
                Fail("{}:{}: a text cannot hold an ASCII double quote", source.name, line.number);
        }
        // Short lines are filled up with empty fields: under a header of four columns, a line of
        // two gets two more, which then count as missing texts.
        line.fields.resize(source.header.size());
        const std::string& key = line.fields.front();
        if (!source.rows.TryAdd(key, line.fields))
            remarks.push_back(
                fmt::format("{}:{}: row {} is there already, and the first counts", source.name, line.number, key));
    }
    return source;
}

void CompareWithEnglish(const Source& translation, const Source& english, std::vector<std::string>& remarks)
{
    // A foreign column is an error, but a foreign row earns only a remark, since the join walks
    // the English rows and so drops it.
    for (const std::string& column : translation.header) {
        if (!ListContains(english.header, column))
            Fail("{}: the column \"{}\" is not in {}", translation.name, column, english.name);
    }
    for (const auto& [key, row] : translation.rows) {
        if (!english.rows.Contains(key))
            remarks.push_back(fmt::format("{}: row {} is not in {}", translation.name, key, english.name));
    }
}

std::string AsField(std::string_view text)
{
    // A line break becomes a backslash and an n, which keeps each row on one line. Quotes are
    // added only around a text with a comma: a,b becomes "a,b".
    const std::string escaped = CsvCells::ReplaceAll(text, "\n", "\\n");
    return escaped.find(',') == std::string::npos ? escaped : '"' + escaped + '"';
}

} // namespace

JoinedTexts JoinTextSources(const std::string& folder, const std::string& fileName)
{
    JoinedTexts joined;
    std::vector<Source> sources;
    for (std::string_view language : LanguageCodes)
        sources.push_back(ReadSource(folder, language, fileName, joined.remarks));
    // The sources were pushed in the order of LanguageCodes, so the same index fits both lists.
    const Source& english = sources[IndexOf(LanguageCodes, English)];
    if (english.header.empty())
        Fail("{} is missing or has no header", english.name);
    for (const Source& source : sources)
        CompareWithEnglish(source, english, joined.remarks);

    // The first column is the key, which is written once and not for each language.
    const auto columns = std::span(english.header).subspan(1);
    joined.csv = english.header.front();
    for (const std::string& column : columns) {
        // The rows below must nest their loops in the same way. Columns Name and Desc in languages
        // a and b give Name_a, Name_b, Desc_a, Desc_b.
        for (std::string_view language : LanguageCodes)
            joined.csv += fmt::format(",{}_{}", column, language);
    }
    joined.csv += '\n';

    for (const auto& [key, row] : english.rows) {
        joined.csv += AsField(key);
        for (const std::string& column : columns) {
            const std::string_view standIn = english.Text(key, column);
            for (const Source& source : sources) {
                const std::string_view text = source.Text(key, column);
                // A text that is empty in English too is left empty without a remark.
                if (text.empty() && !standIn.empty())
                    joined.remarks.push_back(fmt::format("{}: row {} has no {}", source.name, key, column));
                joined.csv += "," + AsField(text.empty() ? standIn : text);
            }
        }
        joined.csv += '\n';
    }
    return joined;
}

} // namespace Velmora
