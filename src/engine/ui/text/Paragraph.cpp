#include "engine/ui/text/Paragraph.h"

#include <linebreak.h>

#include <numeric>

namespace Engine {
namespace {

// A text must fit into its own measured width after that has been through a multiplication and a division.
constexpr float WidthTolerance = 0.002f;

} // namespace

bool IsBlank(char32_t code)
{
    return code <= U' ' || code == U'\u200b' || code == U'\u3000';
}

Paragraph::Paragraph(std::vector<StyledChar> chars, const Measure& measure, const std::string& locale)
    : m_chars(std::move(chars)), m_breakAfter(m_chars.size())
{
    std::vector<utf32_t> codes;
    for (const StyledChar& styled : m_chars) {
        codes.push_back(styled.code);
        m_advances.push_back(styled.code < U' ' || styled.code == U'\u200b' ? 0 : measure(styled));
    }
    if (!codes.empty())
        set_linebreaks_utf32(codes.data(), codes.size(), locale.c_str(), m_breakAfter.data());
}

void Paragraph::Break(float maxWidth, std::vector<Line>& lines) const
{
    lines.clear();
    for (size_t begin = 0; begin < m_chars.size();) {
        size_t lastBreak = begin;
        size_t end = begin;
        bool splitsWord = false;
        for (float width = 0; end < m_chars.size();) {
            width += m_advances[end];
            if (width > maxWidth + WidthTolerance && end > begin && !IsBlank(m_chars[end].code)) {
                splitsWord = lastBreak == begin;
                end = splitsWord ? end : lastBreak;
                break;
            }
            const char opportunity = m_breakAfter[end++];
            if (opportunity == LINEBREAK_MUSTBREAK)
                break;
            if (opportunity == LINEBREAK_ALLOWBREAK)
                lastBreak = end;
        }
        lines.push_back(MakeLine(begin, end, splitsWord));
        begin = end;
    }
}

Paragraph::Line Paragraph::MakeLine(size_t begin, size_t end, bool splitsWord) const
{
    while (end > begin && IsBlank(m_chars[end - 1].code))
        --end;
    return {begin, end, std::accumulate(m_advances.data() + begin, m_advances.data() + end, 0.0f), splitsWord};
}

} // namespace Engine
