/*
 * Finds template labels that would stay untranslated. CheckLabels picks templates from the asset
 * store, loads them through the shared Content and passes each label to CheckLabel, which wants
 * either a key with a row in Misc or content without words.
 */
#include "check/Checks.h"

#include "data/text/Pattern.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"

namespace Velmora::Check {

namespace {

// A word is two or more letters in a row: '12 x' passes without a key, 'Wave 3' does not.
void CheckLabel(Content& content, const Text& label, const std::string& source)
{
    // Numbers and signs read alike everywhere, and so does the game's name.
    static const Pattern Word(R"((?i)\b(?!velmora\b)\p{L}{2,})");

    const std::string place = fmt::format("{}: node {}", source, label.Owner().Path());
    if (!label.LabelKey().empty())
        content.report.Expect(content.Texts("Misc").Find(label.LabelKey()), place,
                              fmt::format("text/en/Misc.csv has no row {}", label.LabelKey()));
    else
        content.report.Expect(Word.Matches(label.Content()).empty(), place,
                              fmt::format("'{}' needs a key, to be translated", label.Content()));
}

} // namespace

void CheckLabels(Content& content)
{
    for (const AssetEntry& entry : AssetStore::I().Entries()) {
        // Templates without keys are skipped, but templates/Start is let in even if it has none.
        if (entry.kind != "template" || (entry.keys.empty() && entry.name != "templates/Start"))
            continue;
        if (const auto* loaded = dynamic_cast<Template*>(content.Find(entry.name)))
            for (const Ref<Text>& label : loaded->Root().GetAllInChildren<Text>(true))
                CheckLabel(content, *label, entry.name);
    }
}

} // namespace Velmora::Check
