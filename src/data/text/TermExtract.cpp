/*
 * Turns the term tags of a text into bold and collects the keys of the terms they name, from which
 * a glossary can be written. ExtractTerm finds the tagged words, FindTerm resolves each to a key
 * and rewrites its tag, and CombineTermDesc writes an entry for each key. Words already resolved
 * and texts already warned about are shared by all calls until ForgetTerms.
 */
#include "data/text/TermExtract.h"

#include "data/CsvManager.h"
#include "data/csv/CsvCells.h"
#include "data/rows/MetaRows.h"
#include "data/text/Pattern.h"
#include "framework/util/Utf8.h"

#include <unordered_set>

namespace Velmora::TermExtract {

namespace {

// Kept across a change of language: a word that named a term once goes on naming it.
OrderedMap<std::string, int32_t> termMapDic;
std::unordered_set<std::string> warned;

// Once for each malformed text: its terms are still looked for, byte by byte.
template <class Describe>
void WarnIfMalformed(std::string_view text, const Describe& what)
{
    const size_t invalid = FindInvalidUtf8(text);
    if (invalid == std::string_view::npos)
        return;
    // The description is built only for a text that was not reported before.
    if (warned.emplace(text).second)
        Log::Warning("{} is not UTF-8 from byte {} on: {}", what(), invalid, ValidUtf8(text));
}

// The first row whose name matches wins. Only hits are remembered, so an unknown word walks the
// whole table again each time.
std::optional<int32_t> KeyOfTerm(const std::string& term)
{
    if (const int32_t* known = termMapDic.Find(term))
        return *known;
    for (const auto& [key, row] : CsvManager::I().CsvTermDic) {
        const std::string& name = row->name();
        WarnIfMalformed(name, [&] { return fmt::format("the name of term {}", key); });
        if (Pattern::EqualIgnoringCase(name, term))
            return termMapDic.Set(term, key);
    }
    return std::nullopt;
}

} // namespace

// Remembered keys are returned without another look at the table, so they must be dropped when its
// rows change.
void ForgetTerms()
{
    termMapDic.Clear();
    warned.clear();
}

std::string ExtractTerm(std::string_view s, TermSet* set)
{
    TermSet unused;
    return ExtractTerm(s, set ? *set : unused);
}

std::string ExtractTerm(std::string_view s, TermSet& set)
{
    static const Pattern defaultTermReges(R"((?<=<term>).*?(?=</term>))");
    // The dot does not match a line break, so the closing tag must stand on the same line as the
    // opening one.
    static const Pattern complexTermReges(R"((?<=<term=).*?(?=>.*</term>))");

    WarnIfMalformed(s, [] { return "a text"; });
    // The patterns below search s, not result, because this line removes the tags they look for.
    // Opening tags that carry a name survive it and are left to FindTerm.
    std::string result = CsvCells::ReplaceAll(CsvCells::ReplaceAll(s, "</term>", "</b>"), "<term>", "<b>");
    for (const Pattern* pattern : {&defaultTermReges, &complexTermReges}) {
        for (const std::string& term : pattern->Matches(s))
            result = FindTerm(result, term, set);
    }
    return result;
}

std::string FindTerm(std::string_view str, const std::string& term, TermSet& set)
{
    const std::optional<int32_t> key = KeyOfTerm(term);
    if (!key) {
        Log::Error("cannot find term {} in CsvTerm", ValidUtf8(term));
        return std::string(str);
    }
    set.Add(*key);
    // Plain term tags are already bold by now; this handles those that carry a name. A tag naming
    // Burn around the word burning leaves burning in bold.
    return CsvCells::ReplaceAll(str, fmt::format("<term={}>", term), "<b>");
}

std::string CombineTermDesc(const TermSet& set)
{
    std::string glossary;
    for (int32_t key : set) {
        const CsvTerm& term = CsvManager::I().CsvTermDic.At(key);
        glossary += fmt::format("{}<b>{}</b>:{}", glossary.empty() ? "" : "\n", term.name(), term.desc());
    }
    return glossary;
}

std::string CombineTermDesc(std::string_view s)
{
    std::string glossary;
    ExtractAndCombineTermDesc(s, glossary);
    return glossary;
}

// One pass yields both the marked-up text and the glossary; termsDesc is overwritten, not added
// to.
std::string ExtractAndCombineTermDesc(std::string_view s, std::string& termsDesc)
{
    TermSet terms;
    std::string result = ExtractTerm(s, terms);
    termsDesc = CombineTermDesc(terms);
    return result;
}

} // namespace Velmora::TermExtract
