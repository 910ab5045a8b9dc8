// The terse way in which templates write a rectangle; docs/content.md describes it.

#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

struct Anchors {
    Vector2 min;
    Vector2 max;
};

// Four numbers are min x, min y, max x and max y. Anything else is looked up among the stretch
// names and then left to ReadPlace, whose one point serves as both corners.
Anchors ReadAnchors(const Value& value)
{
    static constexpr std::pair<std::string_view, Anchors> Stretches[] = {
        {"stretch", {{0, 0}, {1, 1}}},
        {"top-stretch", {{0, 1}, {1, 1}}},
        {"middle-stretch", {{0, 0.5f}, {1, 0.5f}}},
        {"bottom-stretch", {{0, 0}, {1, 0}}},
        {"left-stretch", {{0, 0}, {0, 1}}},
        {"center-stretch", {{0.5f, 0}, {0.5f, 1}}},
        {"right-stretch", {{1, 0}, {1, 1}}},
    };
    if (value.IsList() && value.Items().size() == 4) {
        const auto edges = value.Items();
        return {{edges[0].AsFloat(), edges[1].AsFloat()}, {edges[2].AsFloat(), edges[3].AsFloat()}};
    }
    for (const auto& [name, anchors] : Stretches) {
        if (value.IsScalar() && name == value.AsText())
            return anchors;
    }
    return {ReadPlace(value), ReadPlace(value)};
}

} // namespace

void RectTransform::Bind(Fields& fields)
{
    // Read has to come first: it works out the members that are then handed to Keep.
    if (fields.IsReading())
        Read(fields);
    for (Vector2* member :
         {&m_anchorMin, &m_anchorMax, &m_pivot, &m_sizeDelta, &m_size, &m_anchoredPosition, &m_anchorPoint})
        fields.Keep(*member);
}

void RectTransform::Read(Fields& fields)
{
    std::optional<Vector2> size;
    std::optional<float> width;
    std::optional<float> height;
    Insets margin;
    Vector2 position;
    fields.Optional("size", size);
    fields.Optional("width", width);
    fields.Optional("height", height);
    fields.Optional("margin", margin);
    fields.Optional("pos", position);
    const bool hasWidth = width || size;
    const bool hasHeight = height || size;

    // An axis without a given size fills the parent; one with a size sits at its middle. With only
    // a height of 40, the anchors run from (0, 0.5) to (1, 0.5) and the size delta is (0, 40).
    Anchors anchors{{hasWidth ? 0.5f : 0, hasHeight ? 0.5f : 0}, {hasWidth ? 0.5f : 1, hasHeight ? 0.5f : 1}};
    if (const Value* anchor = fields.Raw("anchor"))
        anchors = ReadAnchors(*anchor);
    m_anchorMin = anchors.min;
    m_anchorMax = anchors.max;
    m_sizeDelta = {width.value_or(size ? size->x : 0), height.value_or(size ? size->y : 0)};

    const auto stretched = [&](Axis axis) { return Along(anchors.min, axis) != Along(anchors.max, axis); };
    // By default the pivot follows a point anchor, so an object anchored top right has its own top
    // right corner there. This must be settled before the margins, which depend on the pivot.
    for (const Axis axis : BothAxes)
        Along(m_pivot, axis) = stretched(axis) ? 0.5f : Along(anchors.min, axis);
    BindPlace(fields, "pivot", m_pivot);

    for (const Axis axis : BothAxes) {
        const float low = Along({margin.left, margin.bottom}, axis);
        const float high = Along({margin.right, margin.top}, axis);
        if (stretched(axis)) {
            // Margins replace any size given for a stretched axis. With 10 low, 30 high and a
            // pivot of 0.5, the size delta is -40 and the position shifts by 10 - 20 = -10.
            Along(m_sizeDelta, axis) = -low - high;
            Along(position, axis) += low - (low + high) * Along(m_pivot, axis);
        } else if (const float anchor = Along(anchors.min, axis); anchor != 0.5f) {
            // Only the margin on the anchored side counts, and it pushes inwards; an anchor at
            // exactly 0.5 ignores both.
            Along(position, axis) += anchor < 0.5f ? low : -high;
        }
    }
    SetAnchoredPosition(Owner().LocalPosition() + position);
}

} // namespace Engine
