#include "engine/render/text/Font.h"

#include "engine/render/DrawList.h"
#include "engine/render/text/FontFace.h"
#include "engine/render/text/GlyphCache.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

// Pixels to the em. Up to here a glyph is rasterised at the very size at which it is shown and set on the pixel grid.
constexpr float LargestExactSize = 48;
constexpr float LargestSize = 256;

// Larger text takes the next of a few sizes and is scaled down a little, so that zooming it doesn't flood the cache.
float RasterSize(float shownSize)
{
    if (shownSize <= LargestExactSize)
        return std::round(shownSize * 2) / 2;
    const float step = shownSize <= 2 * LargestExactSize ? 4 : 32;
    return std::min(std::ceil(shownSize / step) * step, LargestSize);
}

} // namespace

Font::Font(std::vector<std::string> families) : m_families(std::move(families)) {}

Font& Font::Default()
{
    static const auto& font = *new Ref<Font>(Make<Font>(std::vector<std::string>{"Noto Sans", "Noto Sans CJK SC"}));
    return *font;
}

float Font::Advance(char32_t character, bool bold) const
{
    return Find(character, bold).advance;
}

bool Font::HasGlyph(char32_t character) const
{
    return Find(character, false).index != 0;
}

void Font::DrawGlyph(DrawList& list, char32_t character, Vector2 pen, Vector2 emRight, Vector2 emUp, const Color& color,
                     GlyphStyle style) const
{
    const float em = std::max(emRight.Length(), emUp.Length());
    const float shownSize = em * list.PixelsPerUnit();
    if (!(shownSize >= 1) || color.a <= 0 || !list.View().Expanded(2 * em).Contains(pen))
        return;

    const float size = RasterSize(shownSize);
    const bool upright = emRight.y == 0 && emUp.x == 0 && emRight.x > 0 && std::abs(emRight.x - emUp.y) < em * 0.001f;
    // One pixel of the glyph's image, in the world.
    Quad pixel{pen, emRight / size, emUp / size};
    float shift = 0;
    if (upright && shownSize <= LargestExactSize) {
        // The baseline goes on the pixel grid, and the fraction across is rasterised into the glyph.
        const Vector2 place = list.ToPixels(pen);
        const float x = std::round(place.x * GlyphCache::StepsPerPixel) / GlyphCache::StepsPerPixel;
        shift = x - std::floor(x);
        const float side = 1 / list.PixelsPerUnit();
        // The nudge keeps a baseline that lies halfway between two rows from trembling while the camera moves.
        pixel = {list.ToWorld({std::floor(x), std::round(place.y + 0.03f)}), {side, 0}, {0, side}};
    }

    const Glyph& glyph = Find(character, style.bold);
    const GlyphCache::Entry& image =
        GlyphCache::I().Get(*glyph.face, glyph.index, size, std::clamp(style.outline, 0.0f, 1.0f) * size, shift);
    if (image.page)
        list.AddQuad(image.page, image.uv, pixel.Part(image.bounds), color);
}

const Font::Glyph& Font::Find(char32_t character, bool bold) const
{
    auto& glyphs = m_glyphs[bold ? 1 : 0];
    if (const auto known = glyphs.find(character); known != glyphs.end())
        return known->second;

    FontFace* chosen = nullptr;
    for (const std::string& family : m_families) {
        FontFace* face = FontFace::Find(family, bold);
        if (face && face->GlyphIndex(character) != 0) {
            chosen = face;
            break;
        }
    }
    if (!chosen)
        chosen = &FontFace::SystemDefault(bold);

    const unsigned index = chosen->GlyphIndex(character);
    return glyphs.emplace(character, Glyph{chosen, index, chosen->Advance(index)}).first->second;
}

} // namespace Engine
