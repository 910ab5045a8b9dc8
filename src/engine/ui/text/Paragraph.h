#pragma once

#include "engine/ui/text/Markup.h"

#include <functional>

namespace Engine {

// A text whose characters have been measured and whose possible line breaks are known, ready to be broken at any
// width. Lengths are in ems, so one paragraph serves every font size.
class Paragraph {
public:
    struct Line {
        size_t begin = 0;
        size_t end = 0; // Excludes the spaces and the line feed that end the line.
        float width = 0;
        bool splitsWord = false; // It ends inside a word that no line could hold.
    };

    using Measure = std::function<float(const StyledChar&)>;

    Paragraph() = default;
    Paragraph(std::vector<StyledChar> chars, const Measure& measure, const std::string& locale);

    const std::vector<StyledChar>& Chars() const { return m_chars; }
    float Advance(size_t index) const { return m_advances[index]; }

    // Fills each line as far as it can. An empty text has no lines.
    void Break(float maxWidth, std::vector<Line>& lines) const;

private:
    Line MakeLine(size_t begin, size_t end, bool splitsWord) const;

    std::vector<StyledChar> m_chars;
    std::vector<float> m_advances;
    std::vector<char> m_breakAfter;
};

// Spaces and control characters, which draw nothing.
bool IsBlank(char32_t code);

} // namespace Engine
