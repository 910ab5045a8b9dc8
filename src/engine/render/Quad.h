#pragma once

#include "base/Rect.h"
#include "base/Vector2.h"

namespace Engine {

using namespace Base;

// A rectangle after any turn, scale or mirroring: its bottom left corner and its two whole edges.
struct Quad {
    Vector2 origin;
    Vector2 right;
    Vector2 up;

    static Quad Of(const Rect& rect) { return {{rect.x, rect.y}, {rect.width, 0}, {0, rect.height}}; }

    // (0, 0) is the origin and (1, 1) the opposite corner.
    Vector2 At(float x, float y) const
    {
        return {origin.x + right.x * x + up.x * y, origin.y + right.y * x + up.y * y};
    }

    // The piece that covers `part`, measured as for At.
    Quad Part(const Rect& part) const
    {
        return {
            At(part.x, part.y), {right.x * part.width, right.y * part.width}, {up.x * part.height, up.y * part.height}};
    }
};

} // namespace Engine
