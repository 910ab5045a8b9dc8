#pragma once

#include "base/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/text/Font.h"

#include <array>
#include <string>

namespace Engine {

// One line of plain text in the world, centred on its owner.
class WorldText final : public Renderer {
public:
    // What a number of digits is drawn from comes first, with the sprites of the digits behind it: numbers are drawn by
    // the hundred, and each reads few lines of its text.
    std::string text;
    // The em, in the owner's units.
    float size = 0.5f;
    bool bold = true;

private:
    // Whether the digits below were found, asked of every text before any of them is read.
    bool m_hasDigits = false;

public:
    Color color{1, 1, 1, 1};

private:
    std::array<Ref<Sprite>, 10> m_digits;

public:
    // None is the default font.
    Ref<Font> font;
    // Ems.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    // An atlas of the sprites "0" to "9", drawn one unit to the em. A text of digits alone is then made of these, which
    // share a page with the other sprites and can swell and shrink without being rasterised again.
    Ref<SpriteAtlas> digits;

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void Draw(DrawList& list) override;

private:
    void DrawDigits(DrawList& list) const;
    void DrawGlyphs(DrawList& list, const Color& ink, float fatten) const;
};

} // namespace Engine
