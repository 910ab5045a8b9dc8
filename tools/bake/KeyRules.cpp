/*
 * Works out which extra keys and labels an asset gets from its name. Apply goes through the rules
 * in order, Matches tests a pattern against the whole name and records what the captures took, and
 * Fill writes those captures into the key texts.
 */
#include "bake/KeyRules.h"

#include <algorithm>
#include <array>

namespace Bake {
namespace {

// What "{a}" to "{z}" stand for.
using Captures = std::array<std::string_view, 26>;

bool StartsWithCapture(std::string_view pattern)
{
    return pattern.size() >= 3 && pattern[0] == '{' && pattern[1] >= 'a' && pattern[1] <= 'z' && pattern[2] == '}';
}

bool Matches(std::string_view pattern, std::string_view name, Captures& captures)
{
    if (pattern.starts_with("**/")) {
        const size_t slash = name.find('/');
        return Matches(pattern.substr(3), name, captures) ||
               (slash != std::string_view::npos && Matches(pattern, name.substr(slash + 1), captures));
    }
    if (StartsWithCapture(pattern)) {
        // The longest text up to the next slash is tried first, then shorter ones, never an empty
        // one. "{a}_{b}" on "x_y_z" gives "x_y" and "z".
        for (size_t length = std::min(name.find('/'), name.size()); length > 0; --length) {
            captures[pattern[1] - 'a'] = name.substr(0, length);
            if (Matches(pattern.substr(3), name.substr(length), captures))
                return true;
        }
        return false;
    }
    if (pattern.empty() || name.empty())
        return pattern.empty() && name.empty();
    return pattern[0] == name[0] && Matches(pattern.substr(1), name.substr(1), captures);
}

std::string Fill(std::string_view pattern, const Captures& captures)
{
    std::string text;
    while (!pattern.empty()) {
        const bool capture = StartsWithCapture(pattern);
        text += capture ? captures[pattern[1] - 'a'] : pattern.substr(0, 1);
        pattern.remove_prefix(capture ? 3 : 1);
    }
    return text;
}

} // namespace

void KeyRules::Apply(AssetEntry& entry) const
{
    Captures captures;
    // A rule's keys may be a single value, which is then viewed as a list of one.
    for (const auto& [pattern, keys] : m_keys.Entries())
        if (Matches(pattern, entry.name, captures))
            for (const Value& key : keys.IsList() ? keys.Items() : std::span(&keys, 1))
                entry.keys.push_back(Fill(key.AsText(), captures));

    // A label is added once, however many of its patterns match. The captures are only scratch
    // space here.
    for (const auto& [label, patterns] : m_labels.Entries()) {
        const auto matches = [&](const Value& pattern) { return Matches(pattern.AsText(), entry.name, captures); };
        if (std::ranges::any_of(patterns.Items(), matches))
            entry.labels.push_back(label);
    }
}

} // namespace Bake
