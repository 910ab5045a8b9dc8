/*
 * Turns quads, fans and light grids from world coordinates into vertices, indices and batches in
 * screen pixels. Begin sets the transform and the first clip, so it must come before anything is
 * added. Shapes take their space from Reserve, which extends the last batch while texture, blend
 * and clip stay the same and otherwise starts another. The vertex and index vectors are longer
 * than what is in use, and the two counts mark where this frame's data ends.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// A guard against a window so large that filling it would stall the frame.
constexpr float MaxRepeats = 65536;

// `part` has y up and texture coordinates have y down.
Rect UvOfPart(const Rect& uv, const Rect& part)
{
    // The bottom quarter of a sprite, y 0 and height 0.25, starts three quarters of the way down
    // its texture area.
    return {uv.x + part.x * uv.width, uv.y + (1 - part.y - part.height) * uv.height, part.width * uv.width,
            part.height * uv.height};
}

} // namespace

// Glow lowers only the stored alpha and leaves the colour: white at alpha 0.5 gives 128 in all
// four channels, and with a glow of 1 the last becomes 0. A bright channel is cut off only after
// the product, so red 2 at alpha 0.5 still gives 255.
Rgba Tint::Convert(const Color& color, float glow)
{
    const float alpha = std::min(color.a, 1.0f);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha * (1 - glow))};
}

void DrawList::Begin(const PixelRect& viewport, const Rect& view, const Color& background)
{
    m_viewport = viewport;
    m_view = view;
    m_background = Tint(background).value;
    // The scale comes from the height alone, so the view must have the viewport's proportions to
    // fill its width.
    m_scale = static_cast<float>(viewport.height) / view.height;
    // Puts the view's bottom left on the viewport's and turns y over. For 800 by 600 pixels at (0,
    // 0) and a view 8 by 6 units from (-4, -3), the scale is 100 and the offset (400, 300), which
    // is where the world's origin lands.
    m_offset = {static_cast<float>(viewport.x) - view.x * m_scale,
                static_cast<float>(viewport.y + viewport.height) + view.y * m_scale};
    m_clips.assign(1, viewport);
    NoteClip();
    m_vertexCount = 0;
    m_indexCount = 0;
    m_batches.clear();
}

void DrawList::StartBatch(Texture* texture, Blend blend)
{
    // Both counts start at 0, as Reserve adds the new shape to them afterwards.
    m_batches.push_back(
        {texture, blend, m_clips.back(), static_cast<int>(m_vertexCount), 0, static_cast<int>(m_indexCount), 0});
}

// Resizing may move the buffers, so the pointers of a Room are good only until the next Reserve.
// Twice the need is taken, so that growth soon becomes rare.
void DrawList::Grow(int vertices, int indices)
{
    if (m_vertexCount + vertices > m_vertices.size())
        m_vertices.resize(2 * (m_vertexCount + vertices));
    if (m_indexCount + indices > m_indices.size())
        m_indices.resize(2 * (m_indexCount + indices));
}

void DrawList::AddSprite(const Sprite& sprite, const Quad& quad, Tint tint)
{
    AddQuad(&sprite.Page(), sprite.Uv(), quad, tint);
}

void DrawList::AddSprite(const Sprite& sprite, const Quad& quad, Tint tint, const Rect& part)
{
    AddQuad(&sprite.Page(), UvOfPart(sprite.Uv(), part), quad, tint);
}

void DrawList::AddRepeated(const Sprite& sprite, const Quad& quad, Tint tint, const Rect& window)
{
    // Written as a negation so that NaN also returns. The added 1 allows for a cut repeat at each
    // end: a window 2 wide can touch three columns.
    if (!(window.width > 0 && window.height > 0 && (window.width + 1) * (window.height + 1) < MaxRepeats))
        return;

    // Whole repeats make no difference, so only the fraction is kept. A window from -0.25 with
    // width 1 runs from 0.75 to 1.75: column 0 gives the sprite's last quarter and column 1 its
    // first three quarters.
    const Vector2 from{window.x - std::floor(window.x), window.y - std::floor(window.y)};
    const Vector2 to{from.x + window.width, from.y + window.height};
    for (float row = 0; row < to.y; ++row) {
        const float bottom = std::max(row, from.y);
        const float height = std::min(row + 1, to.y) - bottom;
        for (float column = 0; column < to.x; ++column) {
            const float left = std::max(column, from.x);
            const float width = std::min(column + 1, to.x) - left;
            // The piece's place as a share of the whole quad; in that example the first piece
            // takes 0 to 0.25 of its width.
            const Rect place{(left - from.x) / window.width, (bottom - from.y) / window.height, width / window.width,
                             height / window.height};
            AddSprite(sprite, quad.Part(place), tint, {left - column, bottom - row, width, height});
        }
    }
}

void DrawList::AddFan(const Sprite* sprite, const Quad& quad, Tint tint, std::span<const Vector2> points)
{
    const int count = static_cast<int>(points.size());
    // PushClip stores an empty clip with width 0, so nothing of the fan could show.
    if (count < 3 || m_clips.back().width == 0)
        return;

    const Rect uv = sprite ? sprite->Uv() : Rect{};
    // Five points make three triangles, 0 1 2, 0 2 3 and 0 3 4, and so nine indices.
    Room room = Reserve(sprite ? &sprite->Page() : nullptr, Blend::Cover, count, (count - 2) * 3);
    for (const Vector2& point : points) {
        // Only the texture coordinates are clamped. A point beyond 0..1 still lies outside the
        // quad, but does not read from a neighbour on the page.
        const Vector2 pixel = ToPixels(quad.At(point.x, point.y));
        *room.vertices++ = {pixel.x, pixel.y, tint.value, uv.x + std::clamp(point.x, 0.0f, 1.0f) * uv.width,
                            uv.y + std::clamp(1 - point.y, 0.0f, 1.0f) * uv.height};
    }
    for (int i = 1; i + 1 < count; ++i) {
        *room.indices++ = room.base;
        *room.indices++ = room.base + i;
        *room.indices++ = room.base + i + 1;
    }
}

void DrawList::AddSolid(const Quad& quad, Tint tint)
{
    AddQuad(nullptr, {}, quad, tint);
}

void DrawList::AddQuad(Texture* texture, const Rect& uv, const Quad& quad, Tint tint)
{
    // An alpha of 0 is not enough to skip a quad, as a full glow has that and still adds its
    // colour.
    if (IsClear(tint.value))
        return;
    if (const std::optional<PlacedQuad> placed = Place(quad))
        Put(texture, uv, *placed, tint.value);
}

// Needs at least one column and one row, and a sample for each corner: a grid of 2 by 1 has 6
// corners and 12 indices. The other blend gives it a batch of its own, so shapes that are added
// later stay unlit.
void DrawList::AddLightGrid(int columns, int rows, std::span<const Rgba> samples)
{
    const int stride = columns + 1;
    Room room = Reserve(nullptr, Blend::Light, stride * (rows + 1), columns * rows * 6);
    const Quad area = Quad::Of(m_view);
    // The grid is upright: a corner's y is its row's, and its x that of the corner below it, one row back, as rows
    // run from the bottom of the view.
    for (int row = 0; row <= rows; ++row) {
        // The pointer in `room` stays at the first corner, so that the row before can be read
        // back.
        Vertex* const corners = room.vertices + row * stride;
        const float y = ToPixels(area.At(0, static_cast<float>(row) / static_cast<float>(rows))).y;
        for (int column = 0; column <= columns; ++column) {
            const float x = row > 0 ? corners[column - stride].x
                                    : ToPixels(area.At(static_cast<float>(column) / static_cast<float>(columns), 0)).x;
            corners[column] = {x, y, samples[row * stride + column], 0, 0};
        }
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int first = room.base + row * stride + column;
            WriteQuadIndices(room.indices, first, first + 1, first + stride + 1, first + stride);
            room.indices += 6;
        }
    }
}

void DrawList::PushClip(const Rect& area)
{
    const PixelRect outer = m_clips.back();
    // With y turned over, the area's upper edge has the smaller pixel y.
    const Vector2 topLeft = ToPixels({area.x, area.y + area.height});
    const Vector2 bottomRight = ToPixels({area.x + area.width, area.y});
    const auto within = [](float value, int start, int length) {
        // The value is held within the outer clip before it is rounded, so that a far away edge
        // cannot overflow the int. For NaN, fmax returns the start.
        return static_cast<int>(std::lround(std::fmin(std::fmax(value, start), start + length)));
    };

    PixelRect clip{within(topLeft.x, outer.x, outer.width), within(topLeft.y, outer.y, outer.height), 0, 0};
    clip.width = within(bottomRight.x, outer.x, outer.width) - clip.x;
    clip.height = within(bottomRight.y, outer.y, outer.height) - clip.y;
    // An empty clip is pushed all the same, so that each push has its pop. Clips pushed within it
    // come out empty too.
    m_clips.push_back(clip.width > 0 && clip.height > 0 ? clip : PixelRect{});
    NoteClip();
}

void DrawList::PopClip()
{
    // The first entry is the viewport itself. It stays, so there is a clip in force even after one
    // pop too many.
    if (m_clips.size() > 1) {
        m_clips.pop_back();
        NoteClip();
    }
}

void DrawList::NoteClip()
{
    const PixelRect& clip = m_clips.back();
    // A clip from 100 with width 50 has its centre at 125, stored as 2 * 100 + 50 = 250.
    m_clipBounds = {static_cast<float>(2 * clip.x + clip.width), static_cast<float>(2 * clip.y + clip.height),
                    static_cast<float>(clip.width), static_cast<float>(clip.height)};
}

} // namespace Engine
