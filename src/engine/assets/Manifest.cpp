/*
 * Writes and reads the asset list as text, one line per entry with six tab-separated fields, the
 * last two being lists joined by '|'. Format and Parse must agree on the order of the fields.
 */
#include "engine/assets/Manifest.h"

#include <fmt/format.h>

namespace Engine {
namespace {

// Empty parts are kept, "a|" giving "a" and "", so an entry without labels still has six fields.
// An empty text gives no parts at all, hence an empty list of keys.
std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    for (size_t begin = 0; !text.empty() && begin <= text.size();) {
        const size_t end = std::min(text.find(separator, begin), text.size());
        parts.emplace_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return parts;
}

} // namespace

std::string Manifest::Format(const std::vector<AssetEntry>& entries)
{
    std::string text;
    for (const AssetEntry& entry : entries)
        text += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\n", entry.name, entry.kind, entry.file, entry.detail,
                            fmt::join(entry.keys, "|"), fmt::join(entry.labels, "|"));
    return text;
}

std::vector<AssetEntry> Manifest::Parse(std::string_view text)
{
    std::vector<AssetEntry> entries;
    for (const std::string& line : Split(text, '\n')) {
        // The line break that ends the last entry leaves one empty part behind it.
        if (line.empty())
            continue;
        const std::vector<std::string> fields = Split(line, '\t');
        if (fields.size() != 6)
            Fail("{}:{}: the line is damaged", FileName, entries.size() + 1);
        entries.push_back({fields[0], fields[1], fields[2], fields[3], Split(fields[4], '|'), Split(fields[5], '|')});
    }
    return entries;
}

} // namespace Engine
