/*
 * Works out the corners and the diagonal once, so that following an actor takes only additions.
 * The operators go through Init again, which keeps these derived fields in step with the new size.
 */
#include "framework/geometry/RectangleBound.h"

namespace Dravik::Geometry {

RectangleBound& RectangleBound::Init(float w, float h, Vector2 dirw, Vector2 dirh)
{
    W = w;
    H = h;
    DirW = dirw;
    DirH = dirh;
    const Vector2 halfW = dirw * (w / 2);
    const Vector2 halfH = dirh * (h / 2);
    Vertexes = {halfW + halfH, halfW - halfH, -halfW - halfH, -halfW + halfH};
    Diagonal = std::sqrt(w * w + h * h);
    return *this;
}

RectangleBound RectangleBound::operator*(float v) const
{
    return RectangleBound().Init(W * v, H * v, DirW, DirH);
}

// The sides grow by `v` in total, so a W of 4 plus 1 reaches 2.5 from the centre.
RectangleBound RectangleBound::operator+(float v) const
{
    return RectangleBound().Init(W + v, H + v, DirW, DirH);
}

} // namespace Dravik::Geometry
