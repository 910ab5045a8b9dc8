#include "engine/render/text/WorldText.h"

#include "base/Error.h"
#include "engine/Prefetch.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

#include <utf8.h>

#include <algorithm>

namespace Engine {
namespace {

// Half the height of a capital, in ems: the baseline lies this far below the centre.
constexpr float HalfCapHeight = 0.36f;
// Ems from one digit sprite to the next. The sprites are wider, so their outlines overlap.
constexpr float DigitAdvance = 0.6f;

bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

template <class Visit>
void ForEachCharacter(const std::string& text, Visit visit)
{
    const auto end = utf8::find_invalid(text.begin(), text.end());
    for (auto next = text.begin(); next != end;)
        visit(static_cast<char32_t>(utf8::unchecked::next(next)));
}

} // namespace

void WorldText::Bind(Fields& fields)
{
    Renderer::Bind(fields);
    fields.Optional("text", text);
    fields.Optional("font", font);
    fields.Optional("size", size);
    fields.Optional("bold", bold);
    fields.Optional("color", color);
    fields.Optional("outline", outline);
    fields.Optional("outlineColor", outlineColor);
    fields.Optional("digits", digits);
}

void WorldText::OnCreate()
{
    if (!digits)
        return;
    for (size_t digit = 0; digit < m_digits.size(); ++digit) {
        m_digits[digit] = digits->GetSprite(std::to_string(digit));
        if (!m_digits[digit])
            Fail("the atlas of digits has no sprite \"{}\"", digit);
    }
    m_hasDigits = true;
}

void WorldText::Draw(DrawList& list)
{
    // The colour and the digits lie beyond the lines that hold the text, and are asked for together, rather than each
    // when it is reached.
    PrefetchBytes(&color, sizeof(color) + sizeof(m_digits));
    if (m_hasDigits && std::all_of(text.begin(), text.end(), IsDigit)) {
        DrawDigits(list);
        return;
    }
    if (outline > 0)
        DrawGlyphs(list, outlineColor * Color{1, 1, 1, color.a}, outline);
    DrawGlyphs(list, color, 0);
}

void WorldText::DrawDigits(DrawList& list) const
{
    const Quad em = ToWorld({0, 0, size, size});
    const Tint tint(color);
    float x = -DigitAdvance * (static_cast<float>(text.size()) - 1) / 2;
    for (const char character : text) {
        const Sprite& digit = *m_digits[character - '0'];
        Rect bounds = digit.Bounds();
        bounds.x += x;
        list.AddSprite(digit, em.Part(bounds), tint);
        x += DigitAdvance;
    }
}

void WorldText::DrawGlyphs(DrawList& list, const Color& ink, float fatten) const
{
    const Font& face = font ? *font : Font::Default();
    float width = 0;
    ForEachCharacter(text, [&](char32_t character) { width += face.Advance(character, bold); });

    const Quad em = ToWorld({0, 0, size, size});
    float x = -width / 2;
    ForEachCharacter(text, [&](char32_t character) {
        face.DrawGlyph(list, character, em.At(x, -HalfCapHeight), em.right, em.up, ink, {bold, fatten});
        x += face.Advance(character, bold);
    });
}

} // namespace Engine
