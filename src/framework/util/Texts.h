#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Dravik::FC {

// The text if it is a decimal int32 and nothing else: a sign, plus or minus, may stand before the digits, but no
// blanks.
std::optional<int> TryParseInt(std::string_view text);
// Throws unless the text is a decimal int32. A sign and blanks around it are allowed.
int ParseInt(std::string_view text);

// These split `s` at any of the characters `c` and keep empty parts; an empty text has no parts. The integer forms
// throw on a part that is not a decimal int32.
std::vector<std::string> StringToStringList(std::string_view s, std::string_view c);
std::vector<int> StringToIntList(std::string_view s, std::string_view c);
std::vector<int> SplitToIntList(std::string_view s, std::string_view c);
std::vector<int> SplitToIntArray(std::string_view s, std::string_view c);

// The texts with `split` between them; none for an empty list.
std::optional<std::string> Combine(const std::vector<std::string>& lst, char split, bool ignoreEmpty);

std::vector<std::string>& AddWithoutEmptyNull(std::vector<std::string>& set, std::string_view e);

// `strFullPath` as seen from the folder `strBasePath`, with backslashes and ignoring case. Paths that have no root in
// common give the full path. The files need not exist.
std::string GetRelativePath(std::string_view strBasePath, std::string_view strFullPath);

// A new unique id: 32 lower-case hexadecimal digits.
std::string CreateUID();

} // namespace Dravik::FC
