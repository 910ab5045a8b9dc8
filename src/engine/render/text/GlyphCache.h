#pragma once

#include "engine/render/Texture.h"

#include <cstdint>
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

    // All in pixels. The entry is good until the next Get or BeginFrame.
    const Entry& Get(FontFace& face, unsigned glyph, float size, float outline, float shift);

    void BeginFrame();

private:
    // A line of memory each, as every glyph of every text is looked up in every frame, and most of the time a look-up
    // then reads that one line.
    struct alignas(64) Slot {
        uint64_t key = 0;
        bool used = false;
        Entry entry;
    };

    // The slot that holds the key, or else the empty one where it belongs.
    Slot& Find(uint64_t key);
    Entry Store(const GlyphImage& image);
    PixelRect Allocate(int width, int height);

    // Open addressing: a power of two long and never more than half full, so a look-up meets an empty slot soon.
    std::vector<Slot> m_slots = std::vector<Slot>(512);
    size_t m_used = 0;
    std::vector<Ref<Texture>> m_pages;
    // The free end of the row that is being filled on the last page.
    int m_x = 0;
    int m_y = 0;
    int m_rowHeight = 0;
};

} // namespace Engine
