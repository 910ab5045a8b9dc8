#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

// A compiled regular expression over UTF-8 text, with lookaround and with letter case beyond ASCII.
class Pattern {
public:
    // Throws for an expression that does not compile.
    explicit Pattern(std::string_view expression);

    // The matches from left to right, without overlap. Text that is not well-formed UTF-8 is matched byte by byte, so
    // that a stray byte costs none of the matches around it.
    std::vector<std::string> Matches(std::string_view text) const;

    // Beyond ASCII, letter case is ignored only when both texts are well-formed UTF-8.
    static bool EqualIgnoringCase(std::string_view a, std::string_view b);

private:
    struct Compiled;

    Pattern(std::string_view expression, unsigned options);

    std::shared_ptr<Compiled> m_code;
};

} // namespace Velmora
