/*
 * Rasterises each glyph once for every combination of face, size, outline and shift, and keeps the
 * result on texture pages. Get rounds the measures to steps, packs them into a key and looks that
 * up in a hash table; on a miss, Store paints the image into a block from Allocate. Entries point
 * to their pages without owning them, so BeginFrame empties the table and the pages together. It
 * belongs before the first Get of a frame, as it invalidates every entry handed out earlier.
 */
#include "engine/render/text/GlyphCache.h"

#include "engine/render/text/FontFace.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Engine {
namespace {

constexpr int PageSize = 1024;
// Not a hard limit: a frame may open more pages, and the next BeginFrame then clears them all.
constexpr size_t MaxPages = 3;
// Clear pixels round each glyph, so that filtering fades its edge instead of cutting it.
constexpr int Margin = 1;

uint64_t ToSteps(float pixels)
{
    return static_cast<uint64_t>(std::lround(pixels * GlyphCache::StepsPerPixel));
}

float ToPixels(uint64_t steps)
{
    return static_cast<float>(steps) / GlyphCache::StepsPerPixel;
}

} // namespace

GlyphCache& GlyphCache::I()
{
    static auto& cache = *new GlyphCache;
    return cache;
}

const GlyphCache::Entry& GlyphCache::Get(FontFace& face, unsigned glyph, float size, float outline, float shift)
{
    const uint64_t sizeSteps = ToSteps(size);
    const uint64_t outlineSteps = ToSteps(outline);
    const uint64_t shiftSteps = ToSteps(shift);
    // From the top: the face, 20 bits of glyph, 16 of size, 12 of outline and 4 of shift. Size
    // 12.5 without outline at shift 0.5 gives 50 and 2 in the lower half. A value too large for
    // its field would run into its neighbour.
    const uint64_t key = static_cast<uint64_t>(face.Id()) << 52 | uint64_t{glyph} << 32 | sizeSteps << 16 |
                         outlineSteps << 4 | shiftSteps;

    Slot* slot = &Find(key);
    if (!slot->used) {
        // Rasterised from the rounded steps, so that the image depends on the key alone and not on
        // which caller came first.
        const Entry entry =
            Store(face.Rasterise(glyph, ToPixels(sizeSteps), ToPixels(outlineSteps), ToPixels(shiftSteps)));
        // With 512 slots, the 257th glyph doubles the table. Places depend on the length, so every
        // kept slot is inserted anew, and `slot` must be found again because it pointed into the
        // old table.
        if (2 * (m_used + 1) > m_slots.size()) {
            std::vector<Slot> old(2 * m_slots.size());
            old.swap(m_slots);
            for (const Slot& kept : old) {
                if (kept.used)
                    Find(kept.key) = kept;
            }
            slot = &Find(key);
        }
        *slot = {key, true, entry};
        ++m_used;
    }
    return slot->entry;
}

GlyphCache::Slot& GlyphCache::Find(uint64_t key)
{
    // The keys' bits are mixed, so that neighbouring glyphs and sizes spread over the whole table.
    const int bits = std::countr_zero(m_slots.size());
    // The top bits of the product give the start, 9 of them for 512 slots. The search then walks
    // on and wraps round, and ends because the table always has empty slots.
    const size_t mask = m_slots.size() - 1;
    for (size_t at = (key * 0x9E3779B97F4A7C15) >> (64 - bits);; at = (at + 1) & mask) {
        Slot& slot = m_slots[at];
        if (!slot.used || slot.key == key)
            return slot;
    }
}

void GlyphCache::BeginFrame()
{
    if (m_pages.size() > MaxPages) {
        std::ranges::fill(m_slots, Slot{});
        m_used = 0;
        // The position in the row needs no reset, as Allocate starts from the corner when there is
        // no page.
        m_pages.clear();
    }
}

GlyphCache::Entry GlyphCache::Store(const GlyphImage& image)
{
    const int width = image.width + 2 * Margin;
    const int height = image.height + 2 * Margin;
    // An image without ink or too large for a page gets an entry without a page. Get stores that
    // too, so it isn't rasterised again.
    if (image.coverage.empty() || width > PageSize || height > PageSize)
        return {};

    const PixelRect block = Allocate(width, height);
    // Allocate always places the block on the last page.
    Texture& page = *m_pages.back();
    Bitmap& pixels = page.Paint(block);
    auto coverage = image.coverage.begin();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x, ++coverage)
            pixels.At(block.x + Margin + x, block.y + Margin + y) = {*coverage, *coverage, *coverage, *coverage};
    }
    // The bounds include the margin and start at the lower left corner: with top 10 and 12 rows,
    // the block is 14 high and its bottom lies at 10 + 1 - 14 = -3.
    return {&page,
            page.UvOf(block),
            {static_cast<float>(image.left - Margin), static_cast<float>(image.top + Margin - height),
             static_cast<float>(width), static_cast<float>(height)}};
}

// Fills a page in rows, each as high as its tallest block, and never goes back to an earlier row
// or page. Neither side may exceed the page, which Store has checked.
PixelRect GlyphCache::Allocate(int width, int height)
{
    if (m_x + width > PageSize) {
        m_x = 0;
        m_y += m_rowHeight;
        m_rowHeight = 0;
    }
    if (m_pages.empty() || m_y + height > PageSize) {
        m_pages.push_back(Make<Texture>(Bitmap(PageSize, PageSize)));
        m_x = m_y = m_rowHeight = 0;
    }
    const PixelRect block{m_x, m_y, width, height};
    m_x += width;
    m_rowHeight = std::max(m_rowHeight, height);
    return block;
}

} // namespace Engine
