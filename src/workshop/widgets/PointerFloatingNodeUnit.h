#pragma once

#include "workshop/map/SkillNodeMapView.h"

namespace Velmora {

// The organ or the sub-tree that follows the finger during a drag. Nothing in it may be a hit target.
class PointerFloatingNodeUnit final : public UIContent, public SkillNodeMapView {
public:
    PointerFloatingNodeUnit() : SkillNodeMapView(DrawMapMode::Drag) {}

    Ref<Velmora::SkillNode> SkillNode;

    void ShowData(Velmora::SkillNode& node, bool onlySelf);
    void Hide();
    // Marks the dragged head.
    void SetDraggingReplaceState(DraggingReplaceState state);

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    void FollowPointer();

    Ref<RectTransform> Rect; // the parent of its widgets
};

} // namespace Velmora
