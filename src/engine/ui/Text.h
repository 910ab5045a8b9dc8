#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/text/Paragraph.h"

#include <memory>
#include <string>

namespace Engine {

class Font;
class Outline;

// Text in the rectangle. It wraps, also in scripts without spaces, and where it still does not fit it shrinks, down
// to a minimum size. It is never cut off: what remains too large spills over, which Overflows reports.
//
// A text with a key is a label: it shows that key's text in the current language.
class Text final : public Graphic {
public:
    struct Style {
        Ref<Font> font;     // None for the default.
        float size = 16;    // Canvas units to the em.
        float minSize = 13; // At or above `size`, the text never shrinks.
        float lineSpacing = 1;
        bool bold = false;
        bool wrap = true;
        bool rich = true; // Off for what other people wrote, such as names.

        bool operator==(const Style&) const = default;
    };

    Text();
    ~Text() override;

    Style style;
    // Where the text lies in the rectangle: (0, 1) is top left.
    Vector2 alignment{0.5f, 0.5f};

    // With its tags.
    const std::string& Content() const;
    // Ends being a label.
    void SetText(std::string text);
    const std::string& LabelKey() const { return m_key; }

    // The width without wrapping and the height when wrapped to the rectangle, both at the full font size.
    float PreferredWidth() const;
    float PreferredHeight() const;
    Vector2 PreferredSize() const { return {PreferredWidth(), PreferredHeight()}; }
    // The same for another text in this widget's style and rectangle.
    Vector2 PreferredSizeOf(const std::string& text) const;

    // The font size after shrinking.
    float FittedSize() const;
    // Whether even the smallest size leaves the rectangle or has to split a word.
    bool Overflows() const;
    // The characters that no face can draw, each once.
    std::u32string MissingGlyphs() const;
    // The room that the last line takes, in the object's space; as high as a line even when there is no text.
    Rect LastLineRect() const;

    void Paint(const Painter& painter) override;
    void Bind(Fields& fields) override;

private:
    struct Cache;

    Font& CurrentFont() const;
    Paragraph Shape(const std::string& text) const;
    Vector2 Extent(const std::vector<Paragraph::Line>& lines, float size) const;
    // `lines` is scratch space.
    Vector2 Preferred(const Paragraph& paragraph, std::vector<Paragraph::Line>& lines) const;
    // In ems.
    float WrapWidth(float size) const;
    Rect LineRect(const Cache& cache, size_t line) const;
    // Shapes and fits the text again if anything has changed.
    const Cache& Layout() const;
    void Fit(Cache& cache) const;
    void PaintGlyphs(const Painter& painter, const Outline* outline) const;

    mutable std::string m_text;
    std::string m_key;
    mutable int m_textRevision = 0; // The localisation revision at which the key was translated.
    std::unique_ptr<Cache> m_cache;
};

} // namespace Engine
