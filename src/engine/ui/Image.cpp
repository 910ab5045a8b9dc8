/*
 * Paints an image into the draw list in one of three ways. Paint works out the rectangle, the tint
 * and the visible part, then hands a partly filled radial image to AddSector, any other sprite to
 * AddSliced and a plain colour to AddSolid. The helpers count in fractions of the rectangle, and
 * the quad alone carries its place, turn and scale in the world.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// The part of the unit square that an edge fill shows.
Rect FilledPart(FillMethod method, float amount)
{
    // An amount of 0.25 from the right gives {0.75, 0, 0.25, 1}. The radial methods keep the whole
    // square, since AddSector does their cutting.
    switch (method) {
    case FillMethod::Left: return {0, 0, amount, 1};
    case FillMethod::Right: return {1 - amount, 0, amount, 1};
    case FillMethod::Bottom: return {0, 0, 1, amount};
    case FillMethod::Top: return {0, 1 - amount, 1, amount};
    default: return {0, 0, 1, 1};
    }
}

// Draws a fan around the centre that covers the first `turns` of a full turn from the top. A
// direction of 1 runs clockwise and -1 mirrors it.
void AddSector(DrawList& list, const Sprite* sprite, const Quad& quad, Tint tint, float turns, float direction)
{
    const auto onEdge = [direction](float turn) {
        const float angle = turn * 2 * std::numbers::pi_v<float>;
        const Vector2 ray{std::sin(angle) * direction, std::cos(angle)};
        // Dividing by the larger component stretches the ray to the edge of the square: an eighth
        // of a turn points to (0.707, 0.707) and lands on the corner (1, 1).
        return Vector2{0.5f, 0.5f} + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    std::array<Vector2, 7> points{Vector2{0.5f, 0.5f}, onEdge(0)};
    size_t count = 2;
    // The corners lie at odd eighths of a turn, and the outline has to bend at each one it passes:
    // 0.4 turns add 0.125 and 0.375 before the end point. `turns` must stay below 1, as Paint
    // ensures, so centre, start, four corners and end fit the seven places.
    for (float corner = 0.125f; corner < turns; corner += 0.25f)
        points[count++] = onEdge(corner);
    points[count++] = onEdge(turns);
    list.AddFan(sprite, quad, tint, {points.data(), count});
}

// One of the three slices along an axis, as fractions of the rectangle and of the sprite.
struct Slice {
    float start;
    float length;
    float spriteStart;
    float spriteLength;
};

// `low` and `high` are the borders in sprite pixels; `pixel` is a pixel's share of the rectangle. The slices are cut
// to the visible range.
std::array<Slice, 3> SliceAxis(float low, float high, float spritePixels, float pixel, float from, float to)
{
    const float edges[] = {0, low * pixel, 1 - high * pixel, 1};
    const float spriteEdges[] = {0, low / spritePixels, 1 - high / spritePixels, 1};
    std::array<Slice, 3> slices{};
    for (size_t i = 0; i < slices.size(); ++i) {
        const float start = std::max(edges[i], from);
        const float length = std::min(edges[i + 1], to) - start;
        // Skips slices outside the visible range and those without width, which also keeps the
        // division below from a zero span. A skipped slice stays all zero, and AddSliced passes
        // over it.
        if (length <= 0)
            continue;
        // Sprite fraction per rectangle fraction. Borders of 10 in a sprite of 40 pixels, at a
        // pixel share of 0.01, put the middle slice at 0.1 to 0.9 and 0.25 to 0.75 of the sprite,
        // a density of 0.625. Cut at 0.5, it is 0.4 long and shows 0.25 of the sprite.
        const float density = (spriteEdges[i + 1] - spriteEdges[i]) / (edges[i + 1] - edges[i]);
        slices[i] = {start, length, spriteEdges[i] + (start - edges[i]) * density, length * density};
    }
    return slices;
}

void AddSliced(DrawList& list, const Sprite& sprite, const Quad& quad, Tint tint, Vector2 size, float borderScale,
               const Rect& visible)
{
    const SpriteBorder& border = sprite.border;
    // A rectangle too small for its borders shrinks them alike on both axes, so that round corners stay round.
    float unitsPerPixel = Canvas::UnitsPerWorldUnit / sprite.pixelsPerUnit * borderScale;
    // Borders of 20 and 20 pixels in a width of 30 allow at most 0.75 units a pixel, where the two
    // borders just meet. Without borders there is nothing to divide by.
    if (const float sides = border.left + border.right; sides > 0)
        unitsPerPixel = std::min(unitsPerPixel, size.x / sides);
    if (const float ends = border.bottom + border.top; ends > 0)
        unitsPerPixel = std::min(unitsPerPixel, size.y / ends);

    const auto columns =
        SliceAxis(border.left, border.right, sprite.PixelWidth(), unitsPerPixel / size.x, visible.x, visible.XMax());
    const auto rows =
        SliceAxis(border.bottom, border.top, sprite.PixelHeight(), unitsPerPixel / size.y, visible.y, visible.YMax());
    for (const Slice& row : rows) {
        for (const Slice& column : columns) {
            if (row.length > 0 && column.length > 0) {
                list.AddSprite(sprite, quad.Part({column.start, row.start, column.length, row.length}), tint,
                               {column.spriteStart, row.spriteStart, column.spriteLength, row.spriteLength});
            }
        }
    }
}

Rect FitAspect(const Rect& area, Vector2 shape)
{
    // The smaller ratio lets the whole shape fit: a 2 by 1 shape in an area of 100 by 80 is scaled
    // by 50 and becomes 100 by 50.
    return Rect::FromCenter(area.Center(), shape * std::min(area.width / shape.x, area.height / shape.y));
}

} // namespace

Image::Image() = default;
Image::~Image() = default;

void Image::Paint(const Painter& painter)
{
    Rect area = RectTrans().LocalRect();
    // The negated comparison turns away a fill amount that is not a number as well as zero and
    // below. Later divisions by the size rely on the check for an empty area.
    if ((!sprite && !m_solid) || !(fillAmount > 0) || area.width <= 0 || area.height <= 0)
        return;
    if (sprite && preserveAspect)
        area = FitAspect(area, sprite->Size());

    const Quad quad = painter.Place(area);
    const Tint tint(color * painter.tint, glow);
    const float amount = std::min(fillAmount, 1.0f);
    const Rect visible = FilledPart(fillMethod, amount);
    const bool clockwise = fillMethod == FillMethod::Clockwise;
    // Only a partial sector needs the fan. At 1 the visible part is the whole square, and the
    // branches below draw it.
    if (amount < 1 && (clockwise || fillMethod == FillMethod::CounterClockwise))
        AddSector(painter.list, sprite.Get(), quad, tint, amount, clockwise ? 1.0f : -1.0f);
    else if (sprite)
        AddSliced(painter.list, *sprite, quad, tint, area.Size(), borderScale, visible);
    else
        painter.list.AddSolid(quad.Part(visible), tint);
}

void Image::Bind(Fields& fields)
{
    Graphic::Bind(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("fill", fillAmount);
    fields.Optional("fillFrom", fillMethod,
                    {{"left", FillMethod::Left},
                     {"right", FillMethod::Right},
                     {"bottom", FillMethod::Bottom},
                     {"top", FillMethod::Top},
                     {"clockwise", FillMethod::Clockwise},
                     {"counterclockwise", FillMethod::CounterClockwise}});
    fields.Optional("preserveAspect", preserveAspect);
    fields.Optional("borderScale", borderScale);
    fields.Optional("glow", glow);
    // The flag depends on which fields the template has, not on their values, so an image with a
    // sprite field does not turn into a block while `sprite` is null.
    if (fields.IsReading())
        m_solid = fields.Source().Find("color") && !fields.Source().Find("sprite");
    fields.Keep(m_solid);
}

} // namespace Engine
