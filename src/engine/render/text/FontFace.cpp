/*
 * Looks up installed fonts with Fontconfig, opens them with FreeType, and answers for each face
 * which glyph a character has, how far it advances and what its coverage looks like. Both public
 * look-ups go through Match, which keeps its result for every pair of name and weight. A glyph
 * index from GlyphIndex has a meaning only in the face that gave it, so Advance and Rasterise must
 * be called on that same face. Rasterise sets the size on the shared FreeType face and remembers
 * it for the next call.
 */
#include "engine/render/text/FontFace.h"

#include "base/Error.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>

// Fontconfig links its configuration by offsets, which the leak sanitizer cannot follow.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libfontconfig";
}

namespace Engine {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// Opened on first use and never closed, since the faces opened from it live as long as the
// process.
FT_Library Library()
{
    static FT_Library library = [] {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0)
            Base::Fail("cannot start the font rasteriser");
        return opened;
    }();
    return library;
}

// FreeType counts in 64ths of a pixel: 12.5 pixels become 800.
FT_Pos ToFixed(float pixels)
{
    return std::lround(pixels * 64);
}

Pattern BestMatch(const FcChar8* family, bool bold)
{
    // Fontconfig links its rules by offsets, which a leak checker cannot follow, so they are freed at exit.
    [[maybe_unused]] static const int registered = std::atexit(FcFini);

    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, family);
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // FcFontMatch expects both substitutions to have been made: first the rules of the
    // configuration, then the defaults for whatever is still unset.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    // The match is the nearest font there is, possibly of quite another family, which is why Match
    // checks the name when it must be exact.
    return {FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy};
}

// A font can carry several family names, so each is compared, without regard to case, until the
// index runs past the last one.
bool HasFamily(const FcPattern& font, const FcChar8* family)
{
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(&font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, family) == 0)
            return true;
    }
    return false;
}

void Fatten(FT_Glyph& glyph, float pixels)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Library(), &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph by its outer border and frees the old one. Without a stroker the glyph
    // keeps its plain shape.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphImage ImageOf(const FT_BitmapGlyphRec& glyph)
{
    const FT_Bitmap& bitmap = glyph.bitmap;
    GlyphImage image{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), glyph.left, glyph.top, {}};
    for (int row = 0; row < image.height; ++row) {
        // The pitch is the distance between rows in bytes and may exceed the width, so rows are
        // copied one at a time and the padding is left out.
        const unsigned char* start = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        image.coverage.insert(image.coverage.end(), start, start + image.width);
    }
    return image;
}

} // namespace

FontFace* FontFace::Find(const std::string& family, bool bold)
{
    return Match(family, bold, true);
}

FontFace& FontFace::SystemDefault(bool bold)
{
    FontFace* face = Match("sans-serif", bold, false);
    if (!face)
        Base::Fail("no font is installed");
    return *face;
}

FontFace* FontFace::Match(const std::string& family, bool bold, bool exactFamily)
{
    static auto& faces = *new std::map<std::pair<std::string, bool>, std::unique_ptr<FontFace>>;
    // The entry is made before the search and stays empty if that fails, so a missing family is
    // searched for only once.
    const auto [entry, isNew] = faces.try_emplace({family, bold});
    if (!isNew)
        return entry->second.get();

    const auto* familyName = reinterpret_cast<const FcChar8*>(family.c_str());
    const Pattern font = BestMatch(familyName, bold);
    FcChar8* file = nullptr;
    if (!font || (exactFamily && !HasFamily(*font, familyName)) ||
        FcPatternGetString(font.get(), FC_FILE, 0, &file) != FcResultMatch)
        return nullptr;

    // A font file may hold several faces; the first is taken when the pattern names none.
    int index = 0;
    FcPatternGetInteger(font.get(), FC_INDEX, 0, &index);
    FT_Face face = nullptr;
    if (FT_New_Face(Library(), reinterpret_cast<const char*>(file), index, &face) != 0)
        return nullptr;
    // Advance divides by the units of the em and Rasterise loads outlines only, and a face of mere
    // bitmaps offers neither.
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return nullptr;
    }
    // The new entry is already counted, so ids start at 1. Failed searches leave gaps, but as
    // entries are never removed, no id occurs twice.
    entry->second.reset(new FontFace(face, static_cast<int>(faces.size())));
    return entry->second.get();
}

unsigned FontFace::GlyphIndex(char32_t character) const
{
    return FT_Get_Char_Index(m_face, character);
}

float FontFace::Advance(unsigned glyph) const
{
    FT_Fixed units = 0;
    // Unscaled, the advance comes in the font's own units: 500 in a face of 1000 to the em gives
    // 0.5, whatever size was last set.
    FT_Get_Advance(m_face, glyph, FT_LOAD_NO_SCALE, &units);
    return static_cast<float>(units) / static_cast<float>(m_face->units_per_EM);
}

GlyphImage FontFace::Rasterise(unsigned glyph, float size, float outline, float shift)
{
    if (size != m_size) {
        // At 72 dots per inch a point is a pixel, so the size is the em in pixels.
        FT_Set_Char_Size(m_face, 0, ToFixed(size), 72, 72);
        m_size = size;
    }

    // Light hinting moves points up and down only, so the unhinted advances stay true.
    FT_Glyph shape = nullptr;
    if (FT_Load_Glyph(m_face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(m_face->glyph, &shape) != 0)
        return {};
    // This has to come before the conversion below, as the stroker works on outlines and not on
    // bitmaps.
    if (outline > 0)
        Fatten(shape, outline);

    GlyphImage image;
    FT_Vector origin{ToFixed(shift), 0};
    // On success the outline is freed and `shape` becomes a bitmap glyph, which makes the cast
    // valid. On failure it is still the outline and the image stays empty; either way it is
    // released below.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &origin, true) == 0)
        image = ImageOf(*reinterpret_cast<FT_BitmapGlyph>(shape));
    FT_Done_Glyph(shape);
    return image;
}

} // namespace Engine
