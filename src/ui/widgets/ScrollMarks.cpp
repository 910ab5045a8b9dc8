#include "ui/widgets/ScrollMarks.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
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

bool ScrollMarks::LiesAbove() const
{
    const ScrollView& scroll = Scroll();
    return scroll.ContentBounds().YMax() > scroll.Viewport().LocalRect().YMax() + Slack;
}

bool ScrollMarks::LiesBelow() const
{
    const ScrollView& scroll = Scroll();
    return scroll.ContentBounds().YMin() < scroll.Viewport().LocalRect().YMin() - Slack;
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
