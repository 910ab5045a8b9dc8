/*
 * Places children by their index in equal cells; the column count, fixed or taken from the width,
 * decides both the preferred size and each position.
 */
#include "engine/ui/layout/GridLayout.h"

#include "base/Math.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace Engine {
namespace {

float Span(int cells, float cellSize, float spacing)
{
    // Spacing lies only between cells: 3 cells of 100 with spacing 10 span 320.
    return cells > 0 ? static_cast<float>(cells) * (cellSize + spacing) - spacing : 0;
}

} // namespace

int GridLayout::ColumnCount() const
{
    if (columns > 0)
        return columns;
    constexpr float Tolerance = 0.01f;
    // The last column needs no spacing after it, so one is added to the width: 320 gives 330.01 /
    // 110, or 3 columns. The tolerance keeps rounding from losing a column that just fits.
    return std::max(FloorToInt((InnerSize(Axis::Horizontal) + spacing.x + Tolerance) / (cellSize.x + spacing.x)), 1);
}

float GridLayout::PreferredSize(Axis axis)
{
    const int count = static_cast<int>(Items().size());
    const int across = ColumnCount();
    // Rows round up: 7 children in 3 columns take (7 + 2) / 3 = 3.
    const int cells = axis == Axis::Horizontal ? std::min(count, across) : (count + across - 1) / across;
    return Span(cells, Along(cellSize, axis), Along(spacing, axis)) + padding.Total(axis);
}

void GridLayout::Arrange(Axis axis)
{
    const float start = LeadingSpace(axis, Along(RectTrans().Size(), axis) - PreferredSize(axis));
    const int across = ColumnCount();
    int index = 0;
    for (const Item& child : Items()) {
        const int cell = axis == Axis::Horizontal ? index % across : index / across;
        Put(*child.rect, axis, start + static_cast<float>(cell) * Along(cellSize + spacing, axis),
            Along(cellSize, axis));
        ++index;
    }
}

void GridLayout::Bind(Fields& fields)
{
    LayoutGroup::Bind(fields);
    fields.Required("cell", cellSize);
    fields.Optional("spacing", spacing);
    fields.Optional("columns", columns);
}

} // namespace Engine
