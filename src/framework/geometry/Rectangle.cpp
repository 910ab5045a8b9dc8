/*
 * Places a rectangle in one call from centre, size and directions, or in two steps: Init copies
 * the unchanging part of a bound, then SyncCenter moves the bound's ready-made corners to a
 * centre. Both ways keep the same corner order, which the overlap tests rely on.
 */
#include "framework/geometry/Rectangle.h"

namespace Dravik::Geometry {

Rectangle& Rectangle::Init(Vector2 c, float w, float h, Vector2 dirw, Vector2 dirh)
{
    RectangleBound bound;
    bound.Init(w, h, dirw.Normalized(), dirh.Normalized());
    Init(bound);
    // From the centre outwards, which may round differently from a bound's corner moved to the centre.
    Center = c;
    const Vector2 halfW = DirW * (w / 2);
    const Vector2 halfH = DirH * (h / 2);
    Vertexes = {c + halfW + halfH, c + halfW - halfH, c - halfW - halfH, c - halfW + halfH};
    return *this;
}

Rectangle& Rectangle::Init(const RectangleBound& bound)
{
    W = bound.W;
    H = bound.H;
    DirW = bound.DirW;
    DirH = bound.DirH;
    Diagonal = bound.Diagonal;
    return *this;
}

// Pass the bound that Init took: the size, directions and diagonal are not renewed here, and would
// disagree with another bound's corners.
Rectangle& Rectangle::SyncCenter(const RectangleBound& bound, Vector2 c)
{
    Center = c;
    for (std::size_t i = 0; i < Vertexes.size(); ++i)
        Vertexes[i] = bound.Vertexes[i] + c;
    return *this;
}

bool Rectangle::Contains(Vector2 p) const
{
    const Vector2 offset = p - Center;
    // With unit directions the dot products are distances along the sides, so a W of 4 admits up
    // to 2 either way. A zero direction would give 0 and pass, hence HasDirections.
    return HasDirections() && std::abs(Dot(offset, DirW)) <= W * 0.5f && std::abs(Dot(offset, DirH)) <= H * 0.5f;
}

} // namespace Dravik::Geometry
