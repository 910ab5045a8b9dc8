/*
 * Lays text out on demand and keeps the result in a cache. Changing the text, style or rectangle
 * triggers nothing by itself; the measuring methods and the painting go through Layout, which
 * compares the current inputs with the cached ones and redoes only what they affect. Shape turns
 * the text into a paragraph measured in ems, Fit breaks it into lines at ever smaller sizes, and
 * LineRect places those lines for painting and for callers.
 */
#include "engine/ui/Text.h"

#include "engine/render/text/Font.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Painter.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();
// Canvas units.
constexpr float ShrinkStep = 0.5f;
constexpr float FitTolerance = 0.5f;

} // namespace

// The results of the last layout, with the inputs that they hold for.
struct Text::Cache {
    std::string text;
    Style style;
    Vector2 area;
    // False only until the first layout, when there are no inputs to compare yet.
    bool valid = false;

    Paragraph paragraph;
    // Broken for the fitted `size`, so the two must change together.
    std::vector<Paragraph::Line> lines;
    Vector2 preferred;
    float size = 0;
    bool overflows = false;
};

Text::Text() : m_cache(std::make_unique<Cache>())
{
    color = Color::FromRgb(0xeafff6);
    raycastTarget = false;
}

// Defined here because destroying the unique_ptr needs the complete Cache.
Text::~Text() = default;

const std::string& Text::Content() const
{
    const Localization& localization = Localization::I();
    // A label is translated on use, when the revision has moved on since the last time. Layout
    // then sees a different text and shapes it again.
    if (!m_key.empty() && m_textRevision != localization.Revision()) {
        m_textRevision = localization.Revision();
        m_text = localization.Translate(m_key);
    }
    return m_text;
}

void Text::SetText(std::string text)
{
    // Without this, the next change of revision would overwrite the new text with the translation.
    m_key.clear();
    m_text = std::move(text);
}

float Text::PreferredWidth() const
{
    return Layout().preferred.x;
}

float Text::PreferredHeight() const
{
    return Layout().preferred.y;
}

Vector2 Text::PreferredSizeOf(const std::string& text) const
{
    // Works on its own lines and leaves the cache alone, so the text is shaped anew on every call.
    std::vector<Paragraph::Line> lines;
    return Preferred(Shape(text), lines);
}

float Text::FittedSize() const
{
    return Layout().size;
}

bool Text::Overflows() const
{
    return Layout().overflows;
}

std::u32string Text::MissingGlyphs() const
{
    std::u32string missing;
    for (const StyledChar& styled : Layout().paragraph.Chars()) {
        if (!IsBlank(styled.code) && !CurrentFont().HasGlyph(styled.code) && missing.find(styled.code) == missing.npos)
            missing += styled.code;
    }
    return missing;
}

Rect Text::LastLineRect() const
{
    const Cache& cache = Layout();
    // With no lines at all this asks for row 0, which LineRect gives no width; a plain size() - 1
    // would wrap around.
    return LineRect(cache, std::max<size_t>(cache.lines.size(), 1) - 1);
}

Font& Text::CurrentFont() const
{
    return style.font ? *style.font : Font::Default();
}

Paragraph Text::Shape(const std::string& text) const
{
    const Font& font = CurrentFont();
    const auto measure = [&](const StyledChar& styled) { return font.Advance(styled.code, style.bold || styled.bold); };
    return {ParseMarkup(text, style.rich), measure, Localization::I().Locale()};
}

float Text::WrapWidth(float size) const
{
    const float width = RectTrans().Width();
    // Ems let one shaped paragraph serve all sizes: a width of 160 holds 10 ems at size 16 and
    // about 12.3 at 13. A rectangle without width does not wrap, rather than breaking everywhere.
    return style.wrap && width > 0 ? width / size : Unbounded;
}

Vector2 Text::Extent(const std::vector<Paragraph::Line>& lines, float size) const
{
    if (lines.empty())
        return {};
    float width = 0;
    for (const Paragraph::Line& line : lines)
        width = std::max(width, line.width);
    // The first line takes its full height and each further one a step: three lines at a spacing
    // of 1.5 take 1 + 2 * 1.5 = 4 line heights.
    const float height = Font::LineHeight * (1 + static_cast<float>(lines.size() - 1) * style.lineSpacing);
    return Vector2{width, height} * size;
}

Vector2 Text::Preferred(const Paragraph& paragraph, std::vector<Paragraph::Line>& lines) const
{
    // Breaks twice, as the width is wanted unwrapped but the height wrapped.
    paragraph.Break(Unbounded, lines);
    const float width = Extent(lines, style.size).x;
    paragraph.Break(WrapWidth(style.size), lines);
    return {width, Extent(lines, style.size).y};
}

Rect Text::LineRect(const Cache& cache, size_t line) const
{
    const Rect area = RectTrans().LocalRect();
    const float lineHeight = Font::LineHeight * cache.size;
    const float step = lineHeight * style.lineSpacing;
    const float blockHeight = lineHeight + step * static_cast<float>(std::max<size_t>(cache.lines.size(), 1) - 1);
    // Alignment shares out the free height. Two lines of 20 in a height of 100 form a block of 40;
    // at alignment 1 the top is at 60 + 40 = 100 and the second line's box starts at 60. If the
    // block is too tall, the free height is negative and the excess spills by the same shares.
    const float top = area.y + (area.height - blockHeight) * alignment.y + blockHeight;
    const float width = line < cache.lines.size() ? cache.lines[line].width * cache.size : 0;
    return {area.x + (area.width - width) * alignment.x, top - step * static_cast<float>(line) - lineHeight, width,
            lineHeight};
}

const Text::Cache& Text::Layout() const
{
    Cache& cache = *m_cache;
    const bool reshape = !cache.valid || cache.text != Content() || cache.style != style;
    if (reshape) {
        cache.text = Content();
        cache.style = style;
        cache.paragraph = Shape(cache.text);
        cache.valid = true;
    }
    // A new size alone needs new line breaks but no new shaping.
    if (reshape || cache.area != RectTrans().Size()) {
        cache.area = RectTrans().Size();
        // Uses the lines as scratch space, so Fit must come after it to leave the final ones.
        cache.preferred = Preferred(cache.paragraph, cache.lines);
        Fit(cache);
    }
    return cache;
}

void Text::Fit(Cache& cache) const
{
    // From 16 down to 13 this tries at most seven sizes. The max makes the last try exactly the
    // minimum, and a minimum at or above the full size ends the loop after the first.
    for (cache.size = style.size;; cache.size = std::max(cache.size - ShrinkStep, style.minSize)) {
        cache.paragraph.Break(WrapWidth(cache.size), cache.lines);
        const Vector2 extent = Extent(cache.lines, cache.size);
        // A split word counts as overflow even if the lines fit, because a smaller size may keep
        // it whole.
        cache.overflows =
            extent.x > cache.area.x + FitTolerance || extent.y > cache.area.y + FitTolerance ||
            std::any_of(cache.lines.begin(), cache.lines.end(), [](const auto& line) { return line.splitsWord; });
        if (!cache.overflows || cache.size <= style.minSize)
            return;
    }
}

void Text::Paint(const Painter& painter)
{
    // The outline goes first, so that the text's own glyphs cover its inner part.
    if (const Outline* outline = EnabledOn<Outline>(Owner()))
        PaintGlyphs(painter, outline);
    PaintGlyphs(painter, nullptr);
}

void Text::PaintGlyphs(const Painter& painter, const Outline* outline) const
{
    const Cache& cache = Layout();
    const Font& font = CurrentFont();
    const Vector2 emRight = painter.space.right * cache.size;
    const Vector2 emUp = painter.space.up * cache.size;
    // Relative to the full size, not the fitted one: a width of 2 at size 16 is 0.125 however far
    // the text has shrunk.
    const float rim = outline ? outline->width / style.size : 0;

    for (size_t row = 0; row < cache.lines.size(); ++row) {
        const Rect box = LineRect(cache, row);
        Vector2 pen{box.x, box.y + Font::Descent * cache.size};
        for (size_t i = cache.lines[row].begin; i < cache.lines[row].end; ++i) {
            const StyledChar& styled = cache.paragraph.Chars()[i];
            if (!IsBlank(styled.code)) {
                // Tags and outlines choose a hue, but fade with the widget.
                Color ink = outline ? outline->color : styled.color.value_or(color.WithAlpha(1));
                // The default ink was made opaque above, so the widget's alpha is applied once in
                // all cases.
                ink.a *= color.a;
                font.DrawGlyph(painter.list, styled.code, painter.Point(pen), emRight, emUp, ink * painter.tint,
                               {style.bold || styled.bold, rim});
            }
            // Blanks draw nothing but still move the pen.
            pen.x += cache.paragraph.Advance(i) * cache.size;
        }
    }
}

void Text::Bind(Fields& fields)
{
    Graphic::Bind(fields);
    fields.Optional("text", m_text);
    fields.Optional("key", m_key);
    fields.Optional("font", style.font);
    fields.Optional("size", style.size);
    fields.Optional("minSize", style.minSize);
    fields.Optional("lineSpacing", style.lineSpacing);
    fields.Optional("bold", style.bold);
    fields.Optional("wrap", style.wrap);
    fields.Optional("rich", style.rich);
    BindPlace(fields, "align", alignment);
}

} // namespace Engine
