/*
 * Parses integers, splits and joins texts, and works out relative paths. The integer lists run one
 * splitter and then one strict parser over its parts, so a single bad part throws and no partial
 * list comes back. Relative paths are built from the same splitter and joiner, after both paths
 * have been made absolute. No function keeps state between calls.
 */
#include "framework/util/Texts.h"

#include "base/Entropy.h"
#include "base/Error.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>

namespace Dravik::FC {
using namespace Base;

namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    // The form with both ends also compares lengths, so a mere prefix is not equal. The characters
    // are taken as unsigned because std::tolower is undefined for negative values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The root ("C:", or empty for a leading separator) and the names below it, with "." and ".." resolved. A trailing
// separator leaves an empty last name.
std::vector<std::string> AbsoluteSegments(std::string_view path)
{
    // Reads the first character unchecked, so the path must not be empty; GetRelativePath rejects
    // empty ones first.
    const bool rooted = path[0] == '\\' || path[0] == '/' || (path.size() > 1 && path[1] == ':');
    const std::string absolute =
        rooted ? std::string(path) : fmt::format("{}/{}", std::filesystem::current_path().string(), path);

    const std::vector<std::string> names = StringToStringList(absolute, "\\/");
    std::vector<std::string> segments{names.front()};
    for (std::size_t i = 1; i < names.size(); ++i) {
        if (names[i] == "..") {
            // A ".." at the root is dropped and the root stays: "C:/../a" gives "C:" and "a".
            if (segments.size() > 1)
                segments.pop_back();
        } else if (names[i] != "." && (!names[i].empty() || i + 1 == names.size())) {
            segments.push_back(names[i]);
        }
    }
    return segments;
}

} // namespace

std::optional<int> TryParseInt(std::string_view text)
{
    // from_chars takes a minus sign but no plus sign.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    // Both tests are needed: overflow and missing digits set the error code, while "12a" parses as
    // 12 without error and only the stop position shows the rest.
    if (parsed.ec != std::errc() || parsed.ptr != end)
        return std::nullopt;
    return value;
}

int ParseInt(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n";
    // For blanks alone the search gives npos, and npos + 1 wraps to 0, so the digits are empty and
    // the parse fails.
    std::string_view digits = text.substr(0, text.find_last_not_of(Blanks) + 1);
    digits.remove_prefix(std::min(digits.size(), digits.find_first_not_of(Blanks)));
    const std::optional<int> value = TryParseInt(digits);
    if (!value)
        Fail("\"{}\" is not an integer", text);
    return *value;
}

std::vector<std::string> StringToStringList(std::string_view s, std::string_view c)
{
    std::vector<std::string> parts;
    // Letting the start reach the size yields the empty part after a final separator: "a," gives
    // "a" and "".
    for (std::size_t start = 0; !s.empty() && start <= s.size();) {
        const std::size_t end = std::min(s.find_first_of(c, start), s.size());
        parts.emplace_back(s.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::vector<int> StringToIntList(std::string_view s, std::string_view c)
{
    std::vector<int> numbers;
    for (const std::string& part : StringToStringList(s, c))
        numbers.push_back(ParseInt(part));
    return numbers;
}

std::vector<int> SplitToIntList(std::string_view s, std::string_view c)
{
    return StringToIntList(s, c);
}

std::vector<int> SplitToIntArray(std::string_view s, std::string_view c)
{
    return StringToIntList(s, c);
}

std::optional<std::string> Combine(const std::vector<std::string>& lst, char split, bool ignoreEmpty)
{
    if (lst.empty())
        return std::nullopt;
    std::string joined;
    // Each kept text brings its own separator, and the last one is removed afterwards. "a", "",
    // "b" with a comma gives "a,,b", or "a,b" when empty ones are ignored. If all are ignored the
    // result is an empty text, not none.
    for (const std::string& text : lst) {
        if (!ignoreEmpty || !text.empty())
            (joined += text) += split;
    }
    if (!joined.empty())
        joined.pop_back();
    return joined;
}

std::vector<std::string>& AddWithoutEmptyNull(std::vector<std::string>& set, std::string_view e)
{
    if (!e.empty())
        set.emplace_back(e);
    return set;
}

std::string GetRelativePath(std::string_view strBasePath, std::string_view strFullPath)
{
    if (strBasePath.empty() || strFullPath.empty())
        Fail("missing argument: {}", strBasePath.empty() ? "strBasePath" : "strFullPath");
    std::vector<std::string> base = AbsoluteSegments(strBasePath);
    const std::vector<std::string> full = AbsoluteSegments(strFullPath);
    // "C:\a\" and "C:\a" must count as the same folder, or the empty last name would add one step
    // up too many.
    if (base.size() > 1 && base.back().empty())
        base.pop_back();

    // Skips the common start. From "C:\a\b" to "C:\a\c\d" the rests are "b" and "c", "d", which
    // gives "..\c\d".
    const auto [baseRest, fullRest] =
        std::mismatch(base.begin(), base.end(), full.begin(), full.end(), EqualIgnoringCase);
    std::string relative;
    // When not even the roots match, no steps up are written and the rest of the full path is the
    // whole of it.
    if (baseRest != base.begin()) {
        for (auto folder = baseRest; folder != base.end(); ++folder)
            relative += "..\\";
    }
    relative += Combine({fullRest, full.end()}, '\\', false).value_or("");
    return relative.empty() ? ".\\" : relative;
}

std::string CreateUID()
{
    return NewUid();
}

} // namespace Dravik::FC
