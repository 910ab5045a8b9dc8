#pragma once

#include "base/Color.h"
#include "base/Vector2.h"
#include "engine/assets/Asset.h"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class DrawList;
class FontFace;

// How one glyph is drawn, beyond its face and size.
struct GlyphStyle {
    bool bold = false;
    // Above zero, the glyph is drawn fattened by this many ems all round. Outlined text is two passes: every glyph
    // with its outline in the outline's colour, then every glyph without.
    float outline = 0;
};

// A list of installed font families; each character comes from the first that has it. Measures are in ems (multiply
// by the font size) and do not depend on the resolution, so text breaks alike on every screen. Glyphs are rasterised
// at the size at which they reach the screen.
class Font final : public Asset {
public:
    explicit Font(std::vector<std::string> families);

    // Noto Sans, then Noto Sans CJK SC.
    static Font& Default();

    // The same for every family, so that a line keeps its height when a character falls back.
    static constexpr float Ascent = 0.98f;
    static constexpr float Descent = 0.26f;
    static constexpr float LineHeight = Ascent + Descent;

    // How far the pen moves after a character.
    float Advance(char32_t character, bool bold) const;
    bool HasGlyph(char32_t character) const;

    // `pen` is on the baseline, in the world; `emRight` and `emUp` are one em along the text's axes, in the world.
    void DrawGlyph(DrawList& list, char32_t character, Vector2 pen, Vector2 emRight, Vector2 emUp, const Color& color,
                   GlyphStyle style = {}) const;

private:
    struct Glyph {
        FontFace* face;
        // 0 is the face's box for a missing character.
        unsigned index;
        float advance;
    };

    const Glyph& Find(char32_t character, bool bold) const;

    std::vector<std::string> m_families;
    // Regular, then bold.
    mutable std::array<std::unordered_map<char32_t, Glyph>, 2> m_glyphs;
};

} // namespace Engine
