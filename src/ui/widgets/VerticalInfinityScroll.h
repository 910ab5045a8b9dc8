#pragma once

#include "engine/ui/pointer/PointerEvent.h"
#include "framework/pools/PrefabPool.h"
#include "ui/UIFwd.h"

namespace Velmora {

// A long list shown with only as many item views as fit, plus one row. The scroll view moves an empty rectangle of
// the full height; the rectangle with the views follows it, and hands each row that leaves to the other end.
//
// This is the part that knows no types; lists derive from VerticalInfinityScroll. In a template: `ScrollRect`,
// `ViewPortRect`, `FakeContentRect` (the scroll view's content), `ContentRect`, `ItemHeight` and `HorizentalNum`.
class InfinityScrollBase : public Behaviour, public IDragHandler {
public:
    Ref<ScrollView> ScrollRect;
    Ref<RectTransform> ViewPortRect;
    Ref<RectTransform> FakeContentRect;
    Ref<RectTransform> ContentRect;
    float ItemHeight = 1;
    int HorizentalNum = 1;
    // Both are taken from the layout of ContentRect.
    float TopSpacing = 0;
    float VerticalSpacing = 0;

    float Height() const { return ItemHeight + VerticalSpacing; }
    int VisibleItemRows() const;
    int TopRowsOutOfView() const;
    // The data indices of the first and the last view.
    int FirstIndex() const { return m_FirstIndex; }
    int LastIndex() const { return m_LastIndex; }

    void UpdateContentBuffer();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent&) override {}
    void Bind(Fields& fields) override;
    void OnCreate() override;

protected:
    void Rewind();
    // Sizes the list and takes new views from the first index on. Views of an earlier fill are the owner's to return.
    void Fill();

private:
    virtual int DataCount() const = 0;
    virtual SceneObject& TakeView() = 0;
    virtual void FillView(SceneObject& view, int index) = 0;

    void Resize();
    void Assign(SceneObject& view, int index);
    void ShiftViews(float distance);
    void OnScrolled(Vector2 position);

    float dragDetectionAnchorPreviousY = 0;
    int m_TopRow = 0;
    int m_FirstIndex = 0;
    int m_LastIndex = 0;
};

template <class TContent, class TData>
class VerticalInfinityScroll : public InfinityScrollBase {
public:
    // Called with every view that is taken from the pool.
    std::function<void(TContent&)> Action_OnGet;
    std::vector<TData> Datas;

    // Makes its views under ContentRect.
    virtual PrefabPool<TContent, SceneObject>& Pool() = 0;
    virtual void SetData(TContent& view, const TData& data) = 0;

    // Starts at the top.
    virtual void Setup(std::vector<TData> data)
    {
        Rewind();
        Datas = std::move(data);
        Fill();
    }

    // Stays where it is.
    virtual void Refresh(std::vector<TData> data)
    {
        Datas = std::move(data);
        Fill();
    }

private:
    int DataCount() const final { return static_cast<int>(Datas.size()); }

    SceneObject& TakeView() final
    {
        TContent& view = Require(Pool().Get());
        CallIfSet(Action_OnGet, view);
        return view.Owner();
    }

    void FillView(SceneObject& view, int index) final { SetData(Require(view.Get<TContent>()), Datas[index]); }
};

} // namespace Velmora
