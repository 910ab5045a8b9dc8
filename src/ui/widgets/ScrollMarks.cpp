#include "ui/widgets/ScrollMarks.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "ui/widgets/MoreHint.h"

namespace Velmora {

namespace {

// Canvas units that layout may leave over at an end of a list that has come to rest there.
constexpr float Slack = 0.5f;

} // namespace

void ScrollMarks::Bind(Fields& fields)
{
    fields.Required("MoreAbove", MoreAbove);
    fields.Required("MoreBelow", MoreBelow);
}

ScrollView& ScrollMarks::Scroll() const
{
    return Require(Owner().Get<ScrollView>());
}

void ScrollMarks::OnCreate()
{
    const RectTransform& view = Scroll().Viewport();
    m_viewSizeDelta = view.SizeDelta();
    m_viewPosition = view.AnchoredPosition();
}

Rect ScrollMarks::Lines() const
{
    const ScrollView& scroll = Scroll();
    Rect lines = scroll.ContentBounds();
    // The padding at the ends of the list holds no line: a list whose lines all show tells of nothing beyond.
    if (const LayoutGroup* layout = scroll.Content().Owner().Get<LayoutGroup>()) {
        lines.y += layout->padding.bottom;
        lines.height = std::max(0.0f, lines.height - layout->padding.top - layout->padding.bottom);
    }
    return lines;
}

bool ScrollMarks::LiesAbove() const
{
    return Lines().YMax() > Scroll().Viewport().LocalRect().YMax() + Slack;
}

bool ScrollMarks::LiesBelow() const
{
    return Lines().YMin() < Scroll().Viewport().LocalRect().YMin() - Slack;
}

void ScrollMarks::KeepStrips(bool keep)
{
    RectTransform& view = Scroll().Viewport();
    view.SetSizeDelta(keep ? m_viewSizeDelta : Vector2{m_viewSizeDelta.x, 0});
    view.SetAnchoredPosition(keep ? m_viewPosition : Vector2{m_viewPosition.x, 0});
}

void ScrollMarks::OnAfterFrame()
{
    MoreAbove->Owner().SetActive(LiesAbove());
    MoreBelow->Owner().SetActive(LiesBelow());
}

} // namespace Velmora
