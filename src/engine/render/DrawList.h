#pragma once

#include "base/Color.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Quad.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class Sprite;
class Texture;

// A corner of a triangle, in pixels from the top left of the screen.
struct Vertex {
    float x;
    float y;
    Rgba color;
    float u;
    float v;
};

enum class Blend : int32_t {
    Cover,
    // Multiplies the picture by twice the vertex colour, so that light can brighten as well as darken.
    Light,
};

// A run of triangles that the backend draws in one call. Its indices count from its first vertex.
struct DrawBatch {
    // None for plain colour.
    Texture* texture = nullptr;
    Blend blend = Blend::Cover;
    PixelRect clip;
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
};

// A colour to draw with. `glow` runs from 0, which covers what is behind, to 1, which only adds light to it; both
// kinds share a batch.
struct Tint {
    Rgba value;

    // White, in which nearly everything is drawn as it is, takes a shortcut to the bytes that Convert would give.
    Tint(const Color& color, float glow = 0)
        : value(IsWhite(color) ? Rgba{255, 255, 255, ToByte(1 - glow)} : Convert(color, glow))
    {
    }

private:
    // The same as comparing with Color::White, as no other float equals 1, but as one comparison of all four bit
    // patterns at once.
    static bool IsWhite(const Color& color)
    {
        using Bits = unsigned __int128;
        static_assert(sizeof(Color) == sizeof(Bits), "a colour is its four channels and no padding");
        return std::bit_cast<Bits>(color) == std::bit_cast<Bits>(Color::White);
    }
    static uint8_t ToByte(float share)
    {
        // Written so that NaN gives 0.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a library call for each colour
        return share > 0 ? static_cast<uint8_t>(std::min(share, 1.0f) * 255 + 0.5f) : 0;
    }
    static Rgba Convert(const Color& color, float glow);
};

// A quad in pixels from the top left of the screen, which showed under the clip that was in force when a list placed
// it. A shape drawn in layers, such as a sprite with its flash, is placed and tested once for all of them.
class PlacedQuad {
private:
    friend class DrawList;

    PlacedQuad() = default;

    Vector2 m_corner;
    Vector2 m_right;
    Vector2 m_up;
};

// One frame's picture as triangles, back to front. Everything is given in world coordinates, y up. Shapes outside the
// view or the clip are dropped, and neighbours on the same page join one batch. The buffers are kept from frame to
// frame, so a list that has grown to its size allocates nothing.
class DrawList {
public:
    // Empties the list. `view` is the part of the world that fills `viewport`.
    void Begin(const PixelRect& viewport, const Rect& view, const Color& background);

    // `part` picks a piece of the sprite, from (0, 0) at its bottom left to (1, 1), to stretch over the quad.
    void AddSprite(const Sprite& sprite, const Quad& quad, Tint tint);
    void AddSprite(const Sprite& sprite, const Quad& quad, Tint tint, const Rect& part);
    // Like a part, but `window` may reach beyond 0..1, where the sprite repeats.
    void AddRepeated(const Sprite& sprite, const Quad& quad, Tint tint, const Rect& window);
    // A triangle fan round the first point. The points are places in both the quad and the sprite, from (0, 0) to
    // (1, 1). Without a sprite it is plain colour.
    void AddFan(const Sprite* sprite, const Quad& quad, Tint tint, std::span<const Vector2> points);
    void AddSolid(const Quad& quad, Tint tint);
    // `uv` is in texture coordinates, y down.
    void AddQuad(Texture* texture, const Rect& uv, const Quad& quad, Tint tint);
    // For a quad that Place gave under the clip in force now.
    [[gnu::always_inline]] void AddQuad(Texture* texture, const Rect& uv, const PlacedQuad& quad, Tint tint);
    // Lights all that was added so far. The samples, where 128 leaves a channel as it is, are the corners of a grid
    // over the view, row by row from the bottom.
    void AddLightGrid(int columns, int rows, std::span<const Rgba> samples);

    // The quad in pixels, or none for one that AddQuad would drop whatever its tint: one outside the view or the clip.
    std::optional<PlacedQuad> Place(const Quad& quad) const;

    // Confines drawing to a rectangle, within the clip that is already in force.
    void PushClip(const Rect& area);
    void PopClip();

    const Rect& View() const { return m_view; }
    // Screen pixels to one world unit.
    float PixelsPerUnit() const { return m_scale; }
    // Pixels from the top left of the screen.
    Vector2 ToPixels(Vector2 world) const { return {m_offset.x + world.x * m_scale, m_offset.y - world.y * m_scale}; }
    Vector2 ToWorld(Vector2 pixel) const
    {
        return {(pixel.x - m_offset.x) / m_scale, (m_offset.y - pixel.y) / m_scale};
    }

    const PixelRect& Viewport() const { return m_viewport; }
    Rgba Background() const { return m_background; }
    std::span<const Vertex> Vertices() const { return {m_vertices.data(), m_vertexCount}; }
    std::span<const int> Indices() const { return {m_indices.data(), m_indexCount}; }
    std::span<const DrawBatch> Batches() const { return m_batches; }

private:
    struct Room {
        Vertex* vertices;
        int* indices;
        // The index of the first of the vertices.
        int base;
    };

    [[gnu::always_inline]] Room Reserve(Texture* texture, Blend blend, int vertices, int indices);
    // The rare parts of Reserve: a batch for a new page, blend or clip, and room in the buffers for that many more.
    void StartBatch(Texture* texture, Blend blend);
    void Grow(int vertices, int indices);
    // After every change of the clip in force.
    void NoteClip();
    // Adds a quad that was placed, whatever its colour. Inlined, as the drawing of nearly every sprite ends here.
    [[gnu::always_inline]] void Put(Texture* texture, const Rect& uv, const PlacedQuad& quad, Rgba color);

    // Nothing that shows: all four channels are 0. Asked of every quad, so as one word.
    static bool IsClear(Rgba color) { return std::bit_cast<uint32_t>(color) == 0; }
    // Asked of every quad, so as one comparison of all four fields, which have no padding between them.
    static bool SameClip(const PixelRect& a, const PixelRect& b)
    {
        static_assert(sizeof(PixelRect) == 4 * sizeof(int));
        return std::memcmp(&a, &b, sizeof(PixelRect)) == 0;
    }
    static void WriteQuadIndices(int* indices, int bottomLeft, int bottomRight, int topRight, int topLeft)
    {
        indices[0] = bottomLeft;
        indices[1] = bottomRight;
        indices[2] = topRight;
        indices[3] = bottomLeft;
        indices[4] = topRight;
        indices[5] = topLeft;
    }

    PixelRect m_viewport;
    Rect m_view;
    Rgba m_background;
    float m_scale = 1;
    Vector2 m_offset;
    std::vector<PixelRect> m_clips;
    // The clip in force as Place measures it, found when the clip changes rather than for every quad: twice its
    // centre, and its extent.
    struct ClipBounds {
        float twiceCentreX = 0;
        float twiceCentreY = 0;
        float width = 0;
        float height = 0;
    };
    ClipBounds m_clipBounds;
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    size_t m_vertexCount = 0;
    size_t m_indexCount = 0;
    std::vector<DrawBatch> m_batches;
};

// Here, as every sprite and every quad asks them.

// Written for the common case, a shape that joins the last batch and fits in the buffers, which every quad takes.
inline DrawList::Room DrawList::Reserve(Texture* texture, Blend blend, int vertices, int indices)
{
    if (m_batches.empty() || m_batches.back().texture != texture || m_batches.back().blend != blend ||
        !SameClip(m_batches.back().clip, m_clips.back()))
        StartBatch(texture, blend);
    if (m_vertexCount + vertices > m_vertices.size() || m_indexCount + indices > m_indices.size())
        Grow(vertices, indices);

    DrawBatch& batch = m_batches.back();
    const Room room{&m_vertices[m_vertexCount], &m_indices[m_indexCount], batch.vertexCount};
    batch.vertexCount += vertices;
    batch.indexCount += indices;
    m_vertexCount += vertices;
    m_indexCount += indices;
    return room;
}

inline void DrawList::Put(Texture* texture, const Rect& uv, const PlacedQuad& quad, Rgba color)
{
    // Room first: the corners are then read after the rare calls that make a batch or grow the buffers, and need not
    // be kept in registers across them.
    const Room room = Reserve(texture, Blend::Cover, 4, 6);
    const Vector2 corner = quad.m_corner;
    const Vector2 right = quad.m_right;
    const Vector2 up = quad.m_up;
    const float uRight = uv.x + uv.width;
    const float vBottom = uv.y + uv.height;
    room.vertices[0] = {corner.x, corner.y, color, uv.x, vBottom};
    room.vertices[1] = {corner.x + right.x, corner.y + right.y, color, uRight, vBottom};
    room.vertices[2] = {corner.x + right.x + up.x, corner.y + right.y + up.y, color, uRight, uv.y};
    room.vertices[3] = {corner.x + up.x, corner.y + up.y, color, uv.x, uv.y};
    WriteQuadIndices(room.indices, room.base, room.base + 1, room.base + 2, room.base + 3);
}

inline void DrawList::AddQuad(Texture* texture, const Rect& uv, const PlacedQuad& quad, Tint tint)
{
    if (!IsClear(tint.value))
        Put(texture, uv, quad, tint.value);
}

inline std::optional<PlacedQuad> DrawList::Place(const Quad& quad) const
{
    PlacedQuad placed;
    const Vector2 corner = placed.m_corner = ToPixels(quad.origin);
    const Vector2 right = placed.m_right = {quad.right.x * m_scale, -quad.right.y * m_scale};
    const Vector2 up = placed.m_up = {quad.up.x * m_scale, -quad.up.y * m_scale};
    const ClipBounds& clip = m_clipBounds;
    // Twice the distance between the centres, against the sum of the extents. A NaN anywhere fails the test.
    const float apartX = 2 * corner.x + right.x + up.x - clip.twiceCentreX;
    const float apartY = 2 * corner.y + right.y + up.y - clip.twiceCentreY;
    if (clip.width > 0 && std::abs(apartX) < std::abs(right.x) + std::abs(up.x) + clip.width &&
        std::abs(apartY) < std::abs(right.y) + std::abs(up.y) + clip.height)
        return placed;
    return std::nullopt;
}

} // namespace Engine
