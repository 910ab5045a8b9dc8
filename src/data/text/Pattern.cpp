#include "data/text/Pattern.h"

#include "base/Error.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace Velmora {

namespace {

PCRE2_SPTR BytesOf(std::string_view text)
{
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

} // namespace

Pattern::Pattern(std::string_view expression) : Pattern(expression, 0) {}

Pattern::Pattern(std::string_view expression, unsigned options)
{
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code =
        pcre2_compile(BytesOf(expression), expression.size(), PCRE2_UTF | options, &error, &offset, nullptr);
    if (!code)
        Base::Fail("the pattern \"{}\" does not compile: error {} at {}", expression, error, offset);
    m_code = std::shared_ptr<pcre2_code>(code, pcre2_code_free);
}

std::vector<std::string> Pattern::Matches(std::string_view text) const
{
    const auto* code = static_cast<const pcre2_code*>(m_code.get());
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
    return a == b ||
           !Pattern(a, PCRE2_LITERAL | PCRE2_CASELESS | PCRE2_ANCHORED | PCRE2_ENDANCHORED).Matches(b).empty();
}

} // namespace Velmora
