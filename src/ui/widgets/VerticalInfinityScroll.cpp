/*
 * Scrolls a long list with a small set of reused views. Each scroll event moves ContentRect as far
 * as FakeContentRect has moved, then carries rows that have left one end over to the other and
 * shifts ContentRect back by a row for each. The first and last index, the order of the child
 * objects and the top row must stay in step throughout. Rewind followed by Fill starts at the top,
 * while Fill alone keeps the position.
 */
#include "ui/widgets/VerticalInfinityScroll.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LinearLayout.h"

namespace Velmora {

void InfinityScrollBase::Bind(Fields& fields)
{
    fields.Required("ScrollRect", ScrollRect);
    fields.Required("ViewPortRect", ViewPortRect);
    fields.Required("FakeContentRect", FakeContentRect);
    fields.Required("ContentRect", ContentRect);
    fields.Optional("ItemHeight", ItemHeight);
    fields.Optional("HorizentalNum", HorizentalNum);
}

void InfinityScrollBase::OnCreate()
{
    ScrollRect->OnValueChanged += Handler(this, &InfinityScrollBase::OnScrolled);
}

int InfinityScrollBase::VisibleItemRows() const
{
    // A view 500 high with rows of 120 gives 5.
    return std::max(CeilToInt(ViewPortRect->Height() / Height()), 0);
}

int InfinityScrollBase::TopRowsOutOfView() const
{
    // With a top spacing of 10 and rows of 120, a position of 250 gives 2. Within the top spacing
    // the result is -1.
    return FloorToInt((ContentRect->AnchoredPosition().y - TopSpacing) / Height());
}

void InfinityScrollBase::OnBeginDrag(const PointerEvent& /*event*/)
{
    dragDetectionAnchorPreviousY = FakeContentRect->AnchoredPosition().y;
}

void InfinityScrollBase::Rewind()
{
    for (RectTransform* rect : {FakeContentRect.Get(), ContentRect.Get()})
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0});
    dragDetectionAnchorPreviousY = 0;
    m_TopRow = 0;
    m_FirstIndex = 0;
}

void InfinityScrollBase::Resize()
{
    // Rounds up, so 10 items in 3 columns take 4 rows. HorizentalNum must not be 0.
    const int rows = (DataCount() + HorizentalNum - 1) / HorizentalNum;
    float height = ItemHeight * static_cast<float>(rows);
    if (auto* layout = ContentRect->Owner().Get<LayoutGroup>()) {
        TopSpacing = layout->padding.top;
        if (const auto* grid = layout->As<GridLayout>())
            VerticalSpacing = grid->spacing.y;
        else if (const auto* column = layout->As<ColumnLayout>())
            VerticalSpacing = column->spacing;
        height += layout->padding.Total(Axis::Vertical) + static_cast<float>(rows - 1) * VerticalSpacing;
    }
    FakeContentRect->SetSize(Axis::Vertical, height);
}

void InfinityScrollBase::Fill()
{
    // Comes first because it reads the spacing that the row count below depends on.
    Resize();
    m_LastIndex = m_FirstIndex + HorizentalNum * (VisibleItemRows() + 1) - 1;
    for (int index = m_FirstIndex; index <= m_LastIndex; ++index) {
        SceneObject& view = TakeView();
        // Child order must match data order, as UpdateContentBuffer takes the first child for the
        // first index.
        view.SetAsLastSibling();
        Assign(view, index);
    }
}

void InfinityScrollBase::Assign(SceneObject& view, int index)
{
    const bool exists = index < DataCount();
    // Places past the end of the data keep an inactive view, so that rows stay whole.
    view.SetActive(exists);
    if (exists)
        FillView(view, index);
}

void InfinityScrollBase::ShiftViews(float distance)
{
    ContentRect->SetAnchoredPosition(ContentRect->AnchoredPosition() + Vector2{0, distance});
}

void InfinityScrollBase::OnScrolled(Vector2 /*position*/)
{
    ShiftViews(FakeContentRect->AnchoredPosition().y - dragDetectionAnchorPreviousY);
    UpdateContentBuffer();
    dragDetectionAnchorPreviousY = FakeContentRect->AnchoredPosition().y;
}

void InfinityScrollBase::UpdateContentBuffer()
{
    SceneObject& views = ContentRect->Owner();
    // An end that stops the rows leaves the top row as it is, so that the way back makes up the same distance.
    for (int rows = TopRowsOutOfView() - m_TopRow; rows > 0; --rows) {
        // The last index may lie past the data: 10 items in 3 columns end at index 11.
        if (m_LastIndex >= DataCount() - 1)
            return;
        for (int column = 0; column < HorizentalNum; ++column) {
            SceneObject& view = views.Child(0);
            view.SetAsLastSibling();
            ++m_FirstIndex;
            Assign(view, ++m_LastIndex);
        }
        // The remaining rows have moved up by one in the layout; this cancels the jump.
        ShiftViews(-Height());
    }
    for (int rows = m_TopRow - TopRowsOutOfView(); rows > 0; --rows) {
        if (m_FirstIndex <= 0)
            return;
        // Runs backwards through the row, so that its views end up in ascending order.
        for (int column = 0; column < HorizentalNum; ++column) {
            SceneObject& view = views.Child(views.ChildCount() - 1);
            view.SetAsFirstSibling();
            --m_LastIndex;
            Assign(view, --m_FirstIndex);
        }
        ShiftViews(Height());
    }
    m_TopRow = TopRowsOutOfView();
}

} // namespace Velmora
