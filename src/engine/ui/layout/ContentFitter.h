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

    bool Fits(Axis axis) const { return IsEnabled() && (axis == Axis::Horizontal ? fitWidth : fitHeight); }
    float FittedSize(Axis axis) const;

    void Arrange(Axis axis) override;
    // Before the group on the same object, which arranges within the fitted size.
    int Depth() const override { return LayoutController::Depth() - 1; }
    void Bind(Fields& fields) override;
};

} // namespace Engine
