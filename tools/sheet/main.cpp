// velmora-sheet: draws sprites straight from their sources on one labelled picture, for an artist to look at.

#include "bake/art/ArtFolder.h"
#include "bake/art/Canvas.h"
#include "base/Error.h"
#include "base/Files.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>

namespace {

using namespace Bake;

constexpr int SheetWidth = 1600;
constexpr int LabelHeight = 16;
constexpr int Gap = 6;
constexpr int LargestMagnification = 2;

// The source as it would be baked if it had to fit a cell.
SpriteSource FittedTo(int cell, SpriteSource source)
{
    // The longer side decides. In a cell of 128, a source of 256x64 is halved to 128x32, while one
    // of 20x10 stops at twice its size, 40x20. The factor 1.0 keeps the division from being done
    // in integers.
    const double scale = std::min<double>(LargestMagnification, 1.0 * cell / std::max(source.width, source.height));
    // A very thin source could round down to nothing, so each side keeps at least one pixel.
    source.width = std::max(1, static_cast<int>(source.width * scale));
    source.height = std::max(1, static_cast<int>(source.height * scale));
    return source;
}

void DrawCell(cairo_t* pen, int left, int top, int cell, const std::string& label)
{
    // The clip covers the cell and its label strip, so a long file name is cut off instead of
    // running into the next cell. Restoring the state lifts the clip for the next call.
    cairo_save(pen);
    cairo_rectangle(pen, left, top, cell, cell + LabelHeight);
    cairo_clip(pen);
    // The floor's colour.
    cairo_set_source_rgb(pen, 0.094, 0.208, 0.224);
    cairo_rectangle(pen, left, top, cell, cell);
    cairo_fill(pen);
    cairo_set_source_rgb(pen, 0.62, 0.77, 0.75);
    // This is the baseline of the text, and the 4 pixels below it leave room for descending
    // letters.
    cairo_move_to(pen, left, top + cell + LabelHeight - 4);
    cairo_show_text(pen, label.c_str());
    cairo_restore(pen);
}

// Lays the picture over the sheet, whose pixels come out opaque. The picture must lie wholly
// inside the sheet, as nothing is cut off here.
void DrawOver(Engine::Bitmap& sheet, int left, int top, const Engine::Bitmap& picture)
{
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Engine::Rgba front = picture.At(x, y);
            Engine::Rgba& back = sheet.At(left + x, top + y);
            const auto mix = [&](int over, int under) {
                // The front colour counts as already multiplied by its alpha, so only the back is
                // weighted. With alpha 128, 100 over 50 gives 100 + 50 * 127 / 255 = 124.
                return static_cast<uint8_t>(over + under * (255 - front.a) / 255);
            };
            back = {mix(front.r, back.r), mix(front.g, back.g), mix(front.b, back.b), 255};
        }
    }
}

// Needs at least one source: with none there would be no columns, and the row and column sums
// would divide by zero.
Engine::Bitmap DrawSheet(const std::vector<SpriteSource>& sources, int cell)
{
    const int count = static_cast<int>(sources.size());
    // Cells of 128 give 1594 / 134 = 11 columns. A cell wider than the sheet still gets one
    // column, and the sheet grows to hold it; a few sprites make it narrower.
    const int columns = std::min(count, std::max(1, (SheetWidth - Gap) / (cell + Gap)));
    const auto left = [&](int index) { return Gap + index % columns * (cell + Gap); };
    const auto top = [&](int index) { return Gap + index / columns * (cell + LabelHeight + Gap); };

    // The height is the top of the row after the last one. With 12 sprites in 11 columns, index 22
    // falls in row 2, just below the two rows in use.
    const Canvas canvas(Gap + columns * (cell + Gap), top(count - 1 + columns));
    cairo_set_source_rgb(canvas.Context(), 0.027, 0.078, 0.09);
    cairo_paint(canvas.Context());
    cairo_set_font_size(canvas.Context(), 11);
    for (int i = 0; i < count; ++i)
        DrawCell(canvas.Context(), left(i), top(i), cell, std::filesystem::path(sources[i].path).filename());

    // The floors and labels are drawn with cairo first, and the sprites are then blended into the
    // finished pixels, so this copy has to come after all the cells.
    Engine::Bitmap sheet = canvas.ToBitmap();
    for (int i = 0; i < count; ++i) {
        const Engine::Bitmap picture = Rasterise(FittedTo(cell, sources[i]));
        // A fitted picture is no larger than its cell, so the margins are not negative and it lies
        // centred on the floor.
        DrawOver(sheet, left(i) + (cell - picture.width) / 2, top(i) + (cell - picture.height) / 2, picture);
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    std::string output;
    std::vector<std::string> paths;
    std::string art = "content/art";
    int cell = 128;

    CLI::App options("Draws sprites from their sources on one labelled picture.");
    options.add_option("output", output, "The PNG file to write")->required();
    options.add_option("paths", paths, "Files or folders inside the art folder")->required()->check(CLI::ExistingPath);
    options.add_option("--art", art, "The art folder")->capture_default_str();
    options.add_option("--cell", cell, "Pixels for each sprite")->capture_default_str()->check(CLI::Range(16, 2048));
    CLI11_PARSE(options, argc, argv);

    try {
        std::vector<SpriteSource> sources;
        // The sprites keep the order in which the paths were given, folder by folder.
        for (const std::string& path : paths)
            std::ranges::move(ReadArtFolder(art, path), std::back_inserter(sources));
        // DrawSheet relies on this check.
        if (sources.empty())
            Base::Fail("there is no sprite there, inside {}", art);
        Base::WriteFileAtomic(output, DrawSheet(sources, cell).ToPng());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
