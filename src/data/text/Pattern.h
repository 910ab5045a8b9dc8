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

    // The matches from left to right, without overlap.
    std::vector<std::string> Matches(std::string_view text) const;

    static bool EqualIgnoringCase(std::string_view a, std::string_view b);

private:
    Pattern(std::string_view expression, unsigned options);

    std::shared_ptr<void> m_code;
};

} // namespace Velmora
