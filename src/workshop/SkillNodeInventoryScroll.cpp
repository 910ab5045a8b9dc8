/*
 * Fills a recycled set of icons from the inventory list and keeps the marks apart from the icons,
 * in pooled records keyed by organ. A mark is written to the record first, and the record's
 * callback then looks in NodeDic for an icon that shows the organ now. If there is none, the mark
 * waits until SetData fills an icon with that organ and copies it over. Setup and Refresh drop all
 * records before the new list comes in.
 */
#include "workshop/SkillNodeInventoryScroll.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "workshop/SkillNodeIconStateData.h"
#include "workshop/map/NodeFit.h"

namespace Velmora {

void SkillNodeInventoryScroll::OnCreate()
{
    VerticalInfinityScroll::OnCreate();
    // Each icon taken is noted here, so that ReleaseAllInventorySkillNodeIcons can hand them all
    // back.
    Action_OnGet = [this](SkillNodeIcon& icon) { Icons.emplace_back(&icon); };
}

void SkillNodeInventoryScroll::OnDestroy()
{
    ForgetStates();
}

void SkillNodeInventoryScroll::Setup(std::vector<Ref<SkillNode>> data)
{
    ForgetStates();
    VerticalInfinityScroll::Setup(std::move(data));
}

void SkillNodeInventoryScroll::Refresh(std::vector<Ref<SkillNode>> data)
{
    ForgetStates();
    VerticalInfinityScroll::Refresh(std::move(data));
}

void SkillNodeInventoryScroll::ForgetStates()
{
    for (const auto& [node, state] : StateDatas)
        ObjectPool<SkillNodeIconStateData>::I().Release(state);
    // The records are back in their pool, so the pointers to them must go at once.
    StateDatas.Clear();
    NodeDic.Clear();
}

void SkillNodeInventoryScroll::SetData(SkillNodeIcon& icon, const Ref<SkillNode>& node)
{
    // Another icon may have taken the previous node over by now.
    if (icon.SkillNode && IconOf(*icon.SkillNode) == &icon)
        NodeDic.Remove(icon.SkillNode);

    // The icon is reset before it is filled, and the marks come last, from the record of the organ
    // it shows now.
    UIContentExt::Initialize(icon);
    icon.ShowData(*node, SkillNodeIcon::Mode::Inventory);
    const SkillNodeIconStateData& state = StateOf(*node);
    icon.SetSelState(state.NodeSelState);
    icon.SetCompatibleState(state.CompatibleState);
    NodeDic.Set(node, &icon);
    CallIfSet(Action_OnSetData, icon);
}

SkillNodeIcon* SkillNodeInventoryScroll::IconOf(SkillNode& node)
{
    const Ref<SkillNodeIcon>* icon = NodeDic.Find(&node);
    return icon ? icon->Get() : nullptr;
}

// Makes the record on first use, so an organ without marks needs no setup and starts from the
// defaults.
SkillNodeIconStateData& SkillNodeInventoryScroll::StateOf(SkillNode& node)
{
    if (SkillNodeIconStateData** known = StateDatas.Find(&node))
        return **known;

    SkillNodeIconStateData& state = Require(ObjectPool<SkillNodeIconStateData>::I().Get());
    state.SetSkillNode(node);
    // The callback looks the icon up on each call and doesn't capture it, as the icon may show
    // another organ by then.
    state.Action_OnSetNodeSelState = [this](SkillNode& marked, NodeSelState mark) {
        if (SkillNodeIcon* icon = IconOf(marked))
            icon->SetSelState(mark);
    };
    state.Action_OnSetCompatibleState = [this](SkillNode& marked, CompatibleState mark) {
        if (SkillNodeIcon* icon = IconOf(marked))
            icon->SetCompatibleState(mark);
    };
    StateDatas.Add(&node, &state);
    return state;
}

void SkillNodeInventoryScroll::SetNodeSelState(SkillNode& node, NodeSelState state)
{
    StateOf(node).SetNodeSelState(state);
}

void SkillNodeInventoryScroll::SetCompatibleState(SkillNode& node, CompatibleState state)
{
    StateOf(node).SetCompatibleState(state);
}

void SkillNodeInventoryScroll::SetSkillNodeIconDefault()
{
    for (const Ref<SkillNode>& node : Datas) {
        SetNodeSelState(*node, NodeSelState::Default);
        SetCompatibleState(*node, CompatibleState::Default);
    }
}

void SkillNodeInventoryScroll::ShowInventoryIconSelect(const SkillNode& node, NodeSelState state)
{
    // One pass both sets the new choice and clears the old one, so at most one listed organ keeps
    // the state.
    for (const Ref<SkillNode>& listed : Datas)
        SetNodeSelState(*listed, listed.Get() == &node ? state : NodeSelState::Default);
}

void SkillNodeInventoryScroll::ShowSkillNodeIconCompatible(const SkillNode& target)
{
    for (const Ref<SkillNode>& node : Datas)
        SetCompatibleState(*node, NodeFit::InPlaceOf(*node, target));
}

void SkillNodeInventoryScroll::ShowInventorySkillNodeCanConnectToSlot(const EmptyNode& emptyNode)
{
    for (const Ref<SkillNode>& node : Datas)
        SetCompatibleState(*node, NodeFit::InSlot(*node, emptyNode));
}

SkillNodeIcon* SkillNodeInventoryScroll::GetIconAtIndex(int toIndex)
{
    if (toIndex < 0 || toIndex >= SizeOf(Datas))
        return nullptr;
    // Moves by one Height() only, however far the item is. With icons on 4 to 11, asking for 12 or
    // for 30 gives the same step, and for 30 the lookup below may still find nothing.
    if (toIndex < FirstIndex() || toIndex > LastIndex()) {
        const Vector2 row{0, toIndex > LastIndex() ? Height() : -Height()};
        FakeContentRect->SetAnchoredPosition(FakeContentRect->AnchoredPosition() + row);
        // The views follow now, not at the next layout.
        ScrollRect->OnValueChanged(ScrollRect->NormalizedPosition());
    }
    return IconOf(*Datas[toIndex]);
}

void SkillNodeInventoryScroll::ReleaseAllInventorySkillNodeIcons()
{
    NodeDic.Clear();
    // The exchange empties Icons before the first release, so the list never holds icons that the
    // pool has back.
    for (const Ref<SkillNodeIcon>& icon : std::exchange(Icons, {}))
        Pool().Release(*icon);
}

} // namespace Velmora
