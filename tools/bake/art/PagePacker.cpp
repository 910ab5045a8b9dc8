/*
 * Arranges sprites in rows on pages and paints their pixels there. PackPages sorts the sprites,
 * picks one width for all the sheet's pages and fills rows from left to right; PaintPlacement
 * later copies a picture to its block. Both measure with CellSide, so what is painted fills
 * exactly the space that was reserved.
 */
#include "bake/art/PagePacker.h"

#include "base/Error.h"

#include <algorithm>
#include <tuple>

namespace Bake {
namespace {

// SpriteSettings allows sides of up to 4000 pixels, which make cells of 4008, so a height fits on
// a page. Only the doubled width of a silhouette can be too much.
constexpr int LargestPage = 4096;
// Pixels round each sprite. Cells also start on a multiple of this, so that two halvings never mix neighbours.
constexpr int Margin = 4;

int CellSide(int pixels)
{
    // Rounds up to a multiple of Margin, then adds a margin on both sides: 10 pixels give 12 + 8 =
    // 20.
    return (pixels + Margin - 1) / Margin * Margin + 2 * Margin;
}

int CellWidth(const SpriteSource& source)
{
    // The silhouette takes a full cell of its own, to the right of the picture.
    return CellSide(source.width) * (source.silhouette ? 2 : 1);
}

// The narrowest width that leaves the page about square.
int PageWidthFor(const std::vector<const SpriteSource*>& sources)
{
    int64_t area = 0;
    int widest = 0;
    for (const SpriteSource* source : sources) {
        if (CellWidth(*source) > LargestPage)
            Base::Fail("{}: the sprite and its silhouette do not fit on a page", source->place);
        area += int64_t{CellWidth(*source)} * CellSide(source->height);
        widest = std::max(widest, CellWidth(*source));
    }
    // An area of 200000 gives 512, since 256 x 256 is too little and 512 x 512 is enough.
    int width = 256;
    while (width < LargestPage && (width < widest || int64_t{width} * width < area))
        width *= 2;
    return width;
}

} // namespace

std::vector<PageLayout> PackPages(std::vector<const SpriteSource*> sources)
{
    // Both keys descend: silhouettes first, and the tallest first within each group. Equal sprites
    // keep their order, so the same input gives the same pages.
    std::stable_sort(sources.begin(), sources.end(), [](const SpriteSource* a, const SpriteSource* b) {
        return std::tie(a->silhouette, a->height) > std::tie(b->silhouette, b->height);
    });

    const int pageWidth = PageWidthFor(sources);
    std::vector<PageLayout> pages;
    Engine::PixelRect row;
    for (const SpriteSource* source : sources) {
        const int width = CellWidth(*source);
        const int height = CellSide(source->height);
        // A cell taller than the row needs a new one too. That can happen where the sprites
        // without silhouettes begin, as their heights start again from the tallest.
        if (row.width + width > pageWidth || height > row.height)
            row = {0, row.y + row.height, 0, height};
        // The row that was just opened moves to the top of a new page.
        if (pages.empty() || row.y + row.height > LargestPage) {
            pages.emplace_back();
            row.y = 0;
        }

        PageLayout& page = pages.back();
        page.placements.push_back({source,
                                   {row.width + Margin, row.y + Margin, source->width, source->height},
                                   source->silhouette ? width / 2 : 0});
        row.width += width;
        page.width = std::max(page.width, row.width);
        page.height = row.y + row.height;
    }
    return pages;
}

void PaintPlacement(Engine::Bitmap& page, const Placement& placement, const Engine::Bitmap& picture)
{
    // The margin continues the picture: round to the other side if it repeats, else with its edge.
    const auto inside = [repeats = placement.source->repeats](int place, int size) {
        // At size 10, place -1 reads 9 if the sprite repeats and 0 if not. Adding the size makes
        // up for the negative remainder.
        return repeats ? (place % size + size) % size : std::clamp(place, 0, size - 1);
    };

    // The far margins also cover what CellSide rounded up: a side of 10 is painted from -4 to 15.
    const int right = CellSide(picture.width) - Margin;
    const int bottom = CellSide(picture.height) - Margin;
    for (int y = -Margin; y < bottom; ++y) {
        const Engine::Rgba* from = &picture.At(0, inside(y, picture.height));
        Engine::Rgba* to = &page.At(placement.block.x, placement.block.y + y);
        for (int x = -Margin; x < right; ++x) {
            const Engine::Rgba pixel = from[x >= 0 && x < picture.width ? x : inside(x, picture.width)];
            to[x] = pixel;
            // Alpha in all four channels is the picture's shape in premultiplied white.
            if (placement.silhouetteOffset != 0)
                to[x + placement.silhouetteOffset] = {pixel.a, pixel.a, pixel.a, pixel.a};
        }
    }
}

} // namespace Bake
