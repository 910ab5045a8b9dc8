#pragma once

#include "workshop/map/BrainMapScreen.h"
#include "workshop/widgets/NodeComponentUnit.h"

namespace Velmora {

// An overview of the brains with both inventories in full. It shows what would fit where, and edits nothing: even the
// order that it gives the inventories is only on screen.
class UIMyOrgan final : public BrainMapScreen {
public:
    enum class InventoryType : int32_t { Single, Component };

    InventoryType CurInventoryType = InventoryType::Single;
    std::vector<Ref<SkillNodeIcon>> InventoryNodeUnits;
    std::vector<Ref<NodeComponentUnit>> InventoryComponentUnits;

    void ShowUI();
    // With an organ that is on offer beside the map.
    void ShowUI(SkillNode& basedOn);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void Open();
    void RebuildInventories();
    void ShowInventory(InventoryType type);
    void SetSkillNodeUnitEvent(SkillNodeIcon& icon) override;
    void SetSkillNodeSlotEvent(SkillNodeSlotUnit& slot) override;

    void Select(SkillNode& node);
    void SelectOrgan(SkillNode& node);
    void SelectIcon(SkillNodeIcon& icon);
    void SelectBrain();
    void ResetHighlights();
    void SortInventoriesFor(const SkillNode& target);
    void OnClickDetail();

    Ref<ScrollView> IconScroll, ComponentScroll;
    Ref<SceneObject> IconInventoryTrans, ComponentInventoryTrans;
    Ref<SceneObject> SkillNodeInventoryObj, ComponentInventoryObj;
    Ref<Button> InventoryUnitBtn, InventoryComponentBtn;
    Ref<SceneObject> InventoryUnitSelObj, InventoryComponentSelObj;
    Ref<Button> CloseBtn, DetailOnBtn, DetailOffBtn;
    Ref<SceneObject> BasedOnSkillNodeObj;
    Ref<SkillNodeIcon> BasedOnSkillNode;

    Ref<SkillNode> curSelNode; // an organ, a component's head or an empty slot
    std::optional<SkillNodeIcon::Pool> inventoryIconPool;
    std::optional<NodeComponentUnit::Pool> inventoryComponmentUnitPool;
};

} // namespace Velmora
