#pragma once

#include "engine/render/Texture.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Engine {

class FontFace;
struct GlyphImage;

// The glyphs that have been drawn, in white, on pages shared by all fonts and sizes. When the pages grow too many it
// starts afresh between two frames, and what is still on screen is rasterised again.
class GlyphCache {
public:
    // The steps that sizes and outlines, and the shifts between two pixels, are kept in.
    static constexpr float StepsPerPixel = 4;

    struct Entry {
        // None for a glyph without ink.
        Texture* page = nullptr;
        Rect uv;
        // Pixels from the pen, y up.
        Rect bounds;
    };

    static GlyphCache& I();

    // All in pixels. The entry is good until the next BeginFrame.
    const Entry& Get(FontFace& face, unsigned glyph, float size, float outline, float shift);

    void BeginFrame();

private:
    Entry Store(const GlyphImage& image);
    PixelRect Allocate(int width, int height);

    std::unordered_map<uint64_t, Entry> m_entries;
    std::vector<Ref<Texture>> m_pages;
    // The free end of the row that is being filled on the last page.
    int m_x = 0;
    int m_y = 0;
    int m_rowHeight = 0;
};

} // namespace Engine
