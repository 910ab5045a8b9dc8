#pragma once

#include "base/Color.h"
#include "engine/ui/Widget.h"

namespace Engine {

struct Painter;

// A widget that draws. A canvas draws its graphics parents first and siblings in order.
class Graphic : public Widget {
public:
    Color color;
    // Whether the rectangle is hit by pointers, and so hides what lies behind it from them.
    bool raycastTarget = true;

    Graphic() : Widget(Role::Graphic) {}

    virtual void Paint(const Painter& painter) = 0;

    void Bind(Fields& fields) override;
};

} // namespace Engine
