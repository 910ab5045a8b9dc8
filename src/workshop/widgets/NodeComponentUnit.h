#pragma once

#include "workshop/map/SkillNodeMapView.h"

namespace Velmora {

// The card of a stored component: its head as an icon, the whole sub-tree as a small map, and buttons to select,
// inspect and split it.
class NodeComponentUnit final : public UIContent,
                                public IPoolItem,
                                public SkillNodeMapView,
                                public DraggableWidget<NodeComponentUnit> {
public:
    using Pool = WidgetPool<NodeComponentUnit>;

    static constexpr const char* TemplateName = "NodeComponentUnit";

    NodeComponentUnit() : SkillNodeMapView(DrawMapMode::ComponentInventory) {}

    // The component's head. A released card keeps it.
    Ref<Velmora::SkillNode> SkillNode;
    Ref<Velmora::SkillNodeIcon> SkillNodeIcon;
    Action Action_OnClickUnitBtn;
    Action Action_OnClickSplitBtn;

    void ShowData(Velmora::SkillNode& node);
    void SetCompatibleState(CompatibleState state);
    void SetSelState(NodeSelState state);

    void OnGet() override;
    void OnRelease() override;

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<SceneObject> AreaTrans;
    Ref<Button> UnitBtn;
    Ref<Button> DescBtn;
    Ref<Button> SplitBtn;
    Ref<SceneObject> HighlightObj;
    Ref<SceneObject> ReplaceSelObj;
};

} // namespace Velmora
