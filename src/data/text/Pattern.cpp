#include "data/text/Pattern.h"

#include "base/Error.h"
#include "framework/util/Utf8.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <mutex>

namespace Velmora {

namespace {

using Code = std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)>;

PCRE2_SPTR BytesOf(std::string_view text)
{
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

Code Compile(std::string_view expression, unsigned options)
{
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = pcre2_compile(BytesOf(expression), expression.size(), options, &error, &offset, nullptr);
    if (!code)
        Base::Fail("the pattern \"{}\" does not compile: error {} at {}", expression, error, offset);
    return {code, pcre2_code_free};
}

char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

struct Pattern::Compiled {
    Compiled(std::string_view expression, unsigned options)
        : expression(expression), options(options), utf(Compile(expression, PCRE2_UTF | options))
    {
    }

    // The same expression over single bytes, made when a text first needs it.
    const pcre2_code* Bytewise()
    {
        std::call_once(bytewiseMade, [this] { bytewise = Compile(expression, options); });
        return bytewise.get();
    }

    const std::string expression;
    const unsigned options;
    const Code utf;
    std::once_flag bytewiseMade;
    Code bytewise{nullptr, pcre2_code_free};
};

Pattern::Pattern(std::string_view expression) : Pattern(expression, 0) {}

Pattern::Pattern(std::string_view expression, unsigned options)
    : m_code(std::make_shared<Compiled>(expression, options))
{
}

std::vector<std::string> Pattern::Matches(std::string_view text) const
{
    // Over malformed text the matcher would refuse to start, and every match would be lost.
    const pcre2_code* code = FindInvalidUtf8(text) == std::string_view::npos ? m_code->utf.get() : m_code->Bytewise();
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
        pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);

    std::vector<std::string> matches;
    PCRE2_SIZE start = 0;
    while (start <= text.size() && pcre2_match(code, BytesOf(text), text.size(), start, 0, match.get(), nullptr) > 0) {
        const PCRE2_SIZE* span = pcre2_get_ovector_pointer(match.get());
        matches.emplace_back(text.substr(span[0], span[1] - span[0]));
        start = span[1];
        // After an empty match the search goes on one character further, and no match may begin where it was: a
        // lazy term tag that is empty must not swallow the next tag.
        if (span[0] == span[1]) {
            do
                ++start;
            while (start < text.size() && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80);
        }
    }
    return matches;
}

bool Pattern::EqualIgnoringCase(std::string_view a, std::string_view b)
{
    if (a == b)
        return true;
    // A malformed literal does not compile at all.
    if (FindInvalidUtf8(a) != std::string_view::npos || FindInvalidUtf8(b) != std::string_view::npos)
        return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
    return !Pattern(a, PCRE2_LITERAL | PCRE2_CASELESS | PCRE2_ANCHORED | PCRE2_ENDANCHORED).Matches(b).empty();
}

} // namespace Velmora
