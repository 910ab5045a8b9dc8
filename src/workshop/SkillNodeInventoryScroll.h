#pragma once

#include "ui/widgets/VerticalInfinityScroll.h"
#include "workshop/widgets/SkillNodeIcon.h"

namespace Velmora {

class EmptyNode;
class SkillNodeIconStateData;

// A scrolling inventory that reuses its icons. Marks are kept for each organ, so they come back with it into view.
class SkillNodeInventoryScroll final : public VerticalInfinityScroll<SkillNodeIcon, Ref<SkillNode>> {
public:
    // Called with an icon that has just been filled.
    std::function<void(SkillNodeIcon&)> Action_OnSetData;

    // The pool makes its icons under ContentRect, and must outlive the list's use.
    void SetPool(PrefabPool<SkillNodeIcon, SceneObject>& pool) { m_Pool = &pool; }
    PrefabPool<SkillNodeIcon, SceneObject>& Pool() override { return Require(m_Pool); }

    void SetData(SkillNodeIcon& icon, const Ref<SkillNode>& node) override;
    // Both forget all marks.
    void Setup(std::vector<Ref<SkillNode>> data) override;
    void Refresh(std::vector<Ref<SkillNode>> data) override;

    void SetNodeSelState(SkillNode& node, NodeSelState state);
    void SetCompatibleState(SkillNode& node, CompatibleState state);
    void SetSkillNodeIconDefault();
    void ShowInventoryIconSelect(const SkillNode& node, NodeSelState state);
    void ShowSkillNodeIconCompatible(const SkillNode& target);
    void ShowInventorySkillNodeCanConnectToSlot(const EmptyNode& emptyNode);

    // Scrolls one row towards an item that has no icon. None if it still has none.
    SkillNodeIcon* GetIconAtIndex(int toIndex);
    void ReleaseAllInventorySkillNodeIcons();

    void OnCreate() override;
    void OnDestroy() override;

private:
    SkillNodeIconStateData& StateOf(SkillNode& node);
    SkillNodeIcon* IconOf(SkillNode& node);
    void ForgetStates();

    PrefabPool<SkillNodeIcon, SceneObject>* m_Pool = nullptr;
    std::vector<Ref<SkillNodeIcon>> Icons;
    OrderedMap<Ref<SkillNode>, Ref<SkillNodeIcon>> NodeDic;
    OrderedMap<Ref<SkillNode>, SkillNodeIconStateData*> StateDatas;
};

} // namespace Velmora
