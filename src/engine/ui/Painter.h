#pragma once

#include "base/Color.h"
#include "engine/render/Quad.h"

namespace Engine {

class DrawList;

// Where and how one graphic draws: its object's space as it lies in the world, and the fade and shade that it
// inherits from the groups and pressed controls above.
struct Painter {
    DrawList& list;
    Quad space; // The image of the unit square.
    Color tint;

    Vector2 Point(Vector2 local) const { return space.At(local.x, local.y); }
    Quad Place(const Rect& local) const { return space.Part(local); }
};

} // namespace Engine
