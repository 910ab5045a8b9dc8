#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

// A row or a column. A child keeps its own size unless it has a Fit, grows (see LayoutItem) or is stretched.
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    // Makes the children as wide as a column, or as high as a row.
    bool stretch = false;

    float PreferredSize(Axis axis) override;
    bool ControlsSize(RectTransform& child, Axis axis) const override;
    void Arrange(Axis axis) override;
    void Bind(Fields& fields) override;

protected:
    explicit LinearLayout(Axis direction) : m_direction(direction) {}

private:
    float NaturalSize(const Item& child, Axis axis) const;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis m_direction;
};

class RowLayout final : public LinearLayout {
public:
    RowLayout() : LinearLayout(Axis::Horizontal) { alignment = {0, 0.5f}; }
};

class ColumnLayout final : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(Axis::Vertical) { alignment = {0.5f, 1}; }
};

} // namespace Engine
