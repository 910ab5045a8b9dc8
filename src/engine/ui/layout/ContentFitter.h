#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

// Sizes its rectangle, around the pivot, to the layout group or the text on the same object.
class ContentFitter final : public LayoutController {
public:
    bool fitWidth = false;
    bool fitHeight = false;
    Vector2 minSize;
    // 0 on an axis for no limit. A text wraps at the greatest width and shrinks at the greatest height.
    Vector2 maxSize;

    bool Fits(Axis axis) const { return Enabled() && (axis == Axis::Horizontal ? fitWidth : fitHeight); }
    float FittedSize(Axis axis) const;

    void Arrange(Axis axis) override;
    void Bind(Fields& fields) override;
};

} // namespace Engine
