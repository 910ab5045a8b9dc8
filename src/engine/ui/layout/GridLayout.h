#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

// Cells of one size, filled row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    // 0 for as many as the width holds.
    int columns = 0;

    int ColumnCount() const;

    float PreferredSize(Axis axis) override;
    bool ControlsSize(RectTransform&, Axis) const override { return true; }
    void Arrange(Axis axis) override;
    void Bind(Fields& fields) override;
};

} // namespace Engine
