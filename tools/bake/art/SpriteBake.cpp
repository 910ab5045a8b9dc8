/*
 * Runs the whole sprite bake: reads the art, lays it out by sheet, paints the pages that are
 * missing, deletes files no longer in use and returns the manifest entries. File names contain
 * digests of what the files are made from, so whether a file exists is the whole test of whether
 * it is current. Placements point into the list of sources, and the list of missing pages points
 * into the list of pages, so both lists must stay unchanged until the entries are built.
 */
#include "bake/art/SpriteBake.h"

#include "bake/Baker.h"
#include "bake/art/ArtFolder.h"
#include "bake/art/PagePacker.h"
#include "base/Files.h"
#include "engine/render/SpriteRecord.h"

#include <map>
#include <set>

namespace Bake {
namespace {

namespace fs = std::filesystem;

std::string Digest(const std::string& text)
{
    // std::hash may differ between standard libraries. Another toolchain then gives other file
    // names, which costs a full bake but mixes nothing up.
    return fmt::format("{:016x}", std::hash<std::string>()(text));
}

std::string NameOf(const SpriteSource& source)
{
    return "art/" + source.path;
}

struct Page {
    PageLayout layout;
    // Below the asset folder. The digest of all that is on the page is part of it, so a file that exists is current.
    std::string file;
};

Page NamePage(const std::string& sheet, PageLayout layout)
{
    std::string contents;
    // These are the things that decide the page's pixels. Pivot and border are left out because
    // they only go into the manifest, so changing them does not repaint the page.
    for (const auto& [source, block, silhouetteOffset] : layout.placements)
        contents +=
            fmt::format("{} {} {} {} {}\n", Digest(source->svg), block.x, block.y, silhouetteOffset, source->repeats);
    return {std::move(layout), fmt::format("pages/{}-{}.png", sheet, Digest(contents))};
}

std::vector<Page> LayOutPages(const std::vector<SpriteSource>& sources)
{
    // Ordered by sheet name, so the order of pages does not depend on which sprite was read first.
    std::map<std::string, std::vector<const SpriteSource*>> sheets;
    for (const SpriteSource& source : sources)
        sheets[source.sheet].push_back(&source);

    std::vector<Page> pages;
    for (const auto& [sheet, members] : sheets) {
        for (PageLayout& layout : PackPages(members))
            pages.push_back(NamePage(sheet, std::move(layout)));
    }
    return pages;
}

// The path keeps two sprites that are drawn alike from writing one file at the same time.
fs::path CacheFile(const fs::path& cache, const SpriteSource& source)
{
    // The size needs no mention, as the svg text has the width and height in it.
    return cache / (Digest(source.path + source.svg) + ".png");
}

Bitmap PictureOf(const SpriteSource& source, const fs::path& cache)
{
    const fs::path file = CacheFile(cache, source);
    if (fs::exists(file))
        return Bitmap::FromPng(Base::ReadTextFile(file));
    Bitmap picture = Rasterise(source);
    // The test above takes any file it finds as finished, so a partial one must never be left
    // under this name.
    Base::WriteFileAtomic(file, picture.ToPng());
    return picture;
}

void WritePages(const std::vector<const Page*>& pages, const fs::path& assets, const fs::path& cache)
{
    std::vector<Bitmap> pixels;
    std::vector<std::pair<size_t, const Placement*>> work;
    for (const Page* page : pages) {
        // The size of `pixels` is the index that this page's bitmap gets just below.
        for (const Placement& placement : page->layout.placements)
            work.emplace_back(pixels.size(), &placement);
        pixels.emplace_back(page->layout.width, page->layout.height);
    }

    // Work is shared out by sprite and not by page, so that one large page still keeps many
    // threads busy. The vector of bitmaps no longer grows here, and each placement writes to its
    // own cell.
    Baker::InParallel(work.size(), [&](size_t index) {
        const auto [page, placement] = work[index];
        PaintPlacement(pixels[page], *placement, PictureOf(*placement->source, cache));
    });
    // A page can be encoded only when all its placements are painted, hence a second pass.
    Baker::InParallel(pages.size(),
                      [&](size_t index) { Base::WriteFileAtomic(assets / pages[index]->file, pixels[index].ToPng()); });
}

void RemoveAllBut(const std::set<fs::path>& kept, const fs::path& folder)
{
    if (!fs::is_directory(folder))
        return;
    // The folder is listed in full first, as it is unspecified whether an iterator notices files
    // that are removed meanwhile.
    for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(folder), {})) {
        // Paths are compared as they are spelled, so the folder must be written the same way as in
        // the kept paths.
        if (!kept.contains(file))
            fs::remove(file);
    }
}

std::vector<AssetEntry> EntriesOf(const std::vector<Page>& pages)
{
    std::vector<AssetEntry> entries;
    // Gathered over all pages, so an atlas may draw on several sheets. Each member's name is
    // followed by the separator, the last one too.
    std::map<std::string, std::string> atlases;
    for (const Page& page : pages) {
        for (const auto& [source, block, silhouetteOffset] : page.layout.placements) {
            const Engine::SpriteRecord record{{page.layout.width, page.layout.height},
                                              block,
                                              silhouetteOffset,
                                              source->pixelsPerUnit,
                                              source->pivot,
                                              source->border};
            entries.push_back({NameOf(*source), "sprite", page.file, record.Format(), {}, {}});
            if (!source->atlas.empty())
                atlases[source->atlas] += NameOf(*source) + Engine::AtlasMemberSeparator;
        }
    }
    // An atlas has no file; its record is the list of its members.
    for (const auto& [name, members] : atlases)
        entries.push_back({"atlases/" + name, "atlas", "", members, {}, {}});
    return entries;
}

} // namespace

std::vector<AssetEntry> BakeSprites(const fs::path& art, const fs::path& assets, const fs::path& cache)
{
    const std::vector<SpriteSource> sources = ReadArtFolder(art);
    const std::vector<Page> pages = LayOutPages(sources);

    std::set<fs::path> inUse;
    std::vector<const Page*> missing;
    for (const Page& page : pages) {
        inUse.insert(assets / page.file);
        if (!fs::exists(assets / page.file))
            missing.push_back(&page);
    }
    // Pictures stay cached even when their page is current. If a neighbour changes later, the page
    // is repainted without rasterising them again.
    for (const SpriteSource& source : sources)
        inUse.insert(CacheFile(cache, source));

    WritePages(missing, assets, cache);
    RemoveAllBut(inUse, assets / "pages");
    RemoveAllBut(inUse, cache);
    return EntriesOf(pages);
}

} // namespace Bake
