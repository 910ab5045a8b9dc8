/*
 * Lines children up along m_direction and handles each one separately on the other axis. Along the
 * direction, growing children divide the room that the natural sizes of the others leave.
 * PreferredSize and the arranging both rely on NaturalSize, so a fitter on the group allows for
 * the same sizes that the group then hands out.
 */
#include "engine/ui/layout/LinearLayout.h"

#include "engine/scene/Fields.h"
#include "engine/ui/layout/ContentFitter.h"
#include "engine/ui/layout/LayoutItem.h"

#include <algorithm>

namespace Engine {
namespace {

float GrowthOf(const LayoutItem* settings)
{
    return settings ? settings->grow : 0;
}

} // namespace

bool LinearLayout::ControlsSize(RectTransform& child, Axis axis) const
{
    return axis == m_direction ? GrowthOf(EnabledOn<LayoutItem>(child.Owner())) > 0 : stretch;
}

float LinearLayout::NaturalSize(const Item& child, Axis axis) const
{
    if (child.fitter && child.fitter->Fits(axis))
        return child.fitter->FittedSize(axis);
    // A size that the group gave last time says nothing about the child.
    const bool controlled = axis == m_direction ? GrowthOf(child.settings) > 0 : stretch;
    // Counted as 0, it lets a fitted group shrink again.
    return controlled ? 0 : Along(child.rect->Size(), axis);
}

float LinearLayout::PreferredSize(Axis axis)
{
    const std::vector<Item>& items = Items();
    float size = 0;
    for (const Item& child : items)
        size = axis == m_direction ? size + NaturalSize(child, axis) : std::max(size, NaturalSize(child, axis));
    // The check for empty also keeps the unsigned size() - 1 from wrapping round.
    if (axis == m_direction && !items.empty())
        size += spacing * static_cast<float>(items.size() - 1);
    return size + padding.Total(axis);
}

void LinearLayout::Arrange(Axis axis)
{
    if (axis == m_direction)
        ArrangeAlong();
    else
        ArrangeAcross(axis);
}

void LinearLayout::ArrangeAlong()
{
    const Axis axis = m_direction;
    const std::vector<Item>& items = Items();
    // The loop takes off one spacing per child, one more than there are gaps, so one is added
    // first. Room 300, spacing 10 and children of 100 and 50 leave 310 - 110 - 60 = 140.
    float spare = InnerSize(axis) + spacing;
    float growth = 0;
    for (const Item& child : items) {
        const float share = GrowthOf(child.settings);
        growth += share;
        spare -= spacing + (share > 0 ? 0 : NaturalSize(child, axis));
    }

    float offset = growth > 0 ? 0 : LeadingSpace(axis, spare);
    for (const Item& child : items) {
        const float share = GrowthOf(child.settings);
        // With 140 to spare, grow values of 1 and 3 give 35 and 105. If the others overflow,
        // growing children get 0, not a negative size.
        const float size = share > 0 ? std::max(spare, 0.0f) * share / growth : NaturalSize(child, axis);
        Put(*child.rect, axis, offset, size);
        offset += size + spacing;
    }
}

void LinearLayout::ArrangeAcross(Axis axis)
{
    const float room = InnerSize(axis);
    for (const Item& child : Items()) {
        const float size = stretch ? room : NaturalSize(child, axis);
        Put(*child.rect, axis, LeadingSpace(axis, room - size), size);
    }
}

void LinearLayout::Bind(Fields& fields)
{
    LayoutGroup::Bind(fields);
    fields.Optional("spacing", spacing);
    fields.Optional("stretch", stretch);
}

} // namespace Engine
