/*
 * Shows the brain maps beside both inventories and marks what would fit where. Opening rebuilds
 * the inventory views from the player's lists, and a tap then goes through Select, which clears
 * every highlight before the callers add their own. Taps on the map or on an empty slot also
 * reorder the inventory views by fit, while taps in an inventory leave the order alone. Only the
 * order of the scene objects changes, never the player's lists.
 */
#include "workshop/UIMyOrgan.h"

#include "nodegraph/BrainNode.h"
#include "progress/Player.h"
#include "ui/Widgets.h"
#include "ui/info/SkillNodeInfoUnit.h"
#include "workshop/map/NodeFit.h"
#include "workshop/widgets/BrainNodeUnit.h"

namespace Velmora {
namespace {

// Takes a copy, so that every ordering starts from the player's own.
template <class Widget>
void ArrangeFor(const SkillNode& target, std::vector<Ref<Widget>> widgets)
{
    // A lower rank comes first, and the stable sort keeps the player's order among equals. Organs
    // A, B, C, D with ranks 2, 0, 2, 1 end up as B, D, A, C.
    std::stable_sort(widgets.begin(), widgets.end(), [&](const auto& a, const auto& b) {
        return NodeFit::Rank(*a->SkillNode, target) < NodeFit::Rank(*b->SkillNode, target);
    });
    // The position in the parent follows the sorted copy, while the widget lists keep the order in
    // which they were built.
    for (int i = 0; i < SizeOf(widgets); ++i)
        widgets[i]->Owner().SetSiblingIndex(i);
}

} // namespace

void UIMyOrgan::Bind(Fields& fields)
{
    BrainMapScreen::Bind(fields);
    fields.Required("IconScroll", IconScroll);
    fields.Required("ComponentScroll", ComponentScroll);
    fields.Required("IconInventoryTrans", IconInventoryTrans);
    fields.Required("ComponentInventoryTrans", ComponentInventoryTrans);
    fields.Required("SkillNodeInventoryObj", SkillNodeInventoryObj);
    fields.Required("ComponentInventoryObj", ComponentInventoryObj);
    fields.Required("InventoryUnitBtn", InventoryUnitBtn);
    fields.Required("InventoryComponentBtn", InventoryComponentBtn);
    fields.Required("InventoryUnitSelObj", InventoryUnitSelObj);
    fields.Required("InventoryComponentSelObj", InventoryComponentSelObj);
    fields.Required("CloseBtn", CloseBtn);
    fields.Required("DetailOnBtn", DetailOnBtn);
    fields.Required("DetailOffBtn", DetailOffBtn);
    fields.Required("BasedOnSkillNodeObj", BasedOnSkillNodeObj);
    fields.Required("BasedOnSkillNode", BasedOnSkillNode);
}

void UIMyOrgan::OnCreate()
{
    BrainMapScreen::OnCreate();
    // The pools need the bound parents, so they can't be made before Bind has run.
    // RebuildInventories uses them without a check.
    inventoryIconPool.emplace(*IconInventoryTrans);
    inventoryComponmentUnitPool.emplace(*ComponentInventoryTrans);
    BrainUnit->Action_OnClickBrainBtn = [this](Velmora::BrainNodeUnit&) { SelectBrain(); };
    BasedOnSkillNode->Action_OnClickIconBtn = [this](SkillNodeIcon& icon) { SelectIcon(icon); };

    const auto close = [this] { CloseUI(); };
    const auto detail = [this] { OnClickDetail(); };
    OpManagerExt::AddClickOp(*InventoryUnitBtn, [this] { ShowInventory(InventoryType::Single); });
    OpManagerExt::AddClickOp(*InventoryComponentBtn, [this] { ShowInventory(InventoryType::Component); });
    OpManagerExt::AddClickOp(*CloseBtn, close);
    OpManagerExt::AddClickOp(*DetailOnBtn, detail);
    OpManagerExt::AddClickOp(*DetailOffBtn, detail);
    AddHotkeyButtonOp(HotkeyDefine::Escape, close);
    AddHotkeyButtonOp(HotkeyDefine::Detail, detail);
}

void UIMyOrgan::ShowUI()
{
    // The offered organ is shown or hidden before Open, and the selection is made after it,
    // because Open clears the selection and all highlights.
    BasedOnSkillNodeObj->SetActive(false);
    Open();
    if (SkillNodeIcon* center = FindCenterNode())
        SelectIcon(*center);
    else
        SelectBrain();
}

void UIMyOrgan::ShowUI(SkillNode& basedOn)
{
    BasedOnSkillNodeObj->SetActive(true);
    BasedOnSkillNode->ShowData(basedOn, SkillNodeIcon::Mode::Inventory);
    Open();
    SelectIcon(*BasedOnSkillNode);
}

// Starts again from the first brain with nothing selected, but keeps the inventory tab used last.
// The inventories are rebuilt before ResetHighlights, which walks their views.
void UIMyOrgan::Open()
{
    SkillIndex = 0;
    curSelNode = nullptr;
    StopGamepadMoveMap();
    ShowBrain(false);
    ShowSkillWorkshop();
    ChooseFirstMapOffset();
    RebuildInventories();
    ShowInventory(CurInventoryType);
    ResetHighlights();
    CurInputMode = InputMode();
}

// Gives back all views and takes new ones in the order of the player's lists.
void UIMyOrgan::RebuildInventories()
{
    inventoryIconPool->ReleaseAll(InventoryNodeUnits);
    for (const Ref<SkillNode>& node : Player::I().SkillNodeInventory) {
        SkillNodeIcon& icon = inventoryIconPool->TakeInto(InventoryNodeUnits);
        icon.ShowData(*node, SkillNodeIcon::Mode::Inventory);
        icon.Action_OnClickIconBtn = [this](SkillNodeIcon& tapped) { SelectIcon(tapped); };
        // A view from the pool can stand anywhere under its parent, also where an earlier sort put
        // it. Moving each to the end in turn restores the player's order.
        icon.Owner().SetAsLastSibling();
    }
    inventoryComponmentUnitPool->ReleaseAll(InventoryComponentUnits);
    for (const Ref<SkillNode>& root : Player::I().SkillNodeComponentInventory) {
        NodeComponentUnit& card = inventoryComponmentUnitPool->TakeInto(InventoryComponentUnits);
        card.ShowData(*root);
        card.Action_OnClickUnitBtn = [this](NodeComponentUnit& tapped) { SelectOrgan(*tapped.SkillNode); };
        card.Owner().SetAsLastSibling();
    }
}

void UIMyOrgan::ShowInventory(InventoryType type)
{
    CurInventoryType = type;
    const bool single = type == InventoryType::Single;
    SkillNodeInventoryObj->SetActive(single);
    InventoryUnitSelObj->SetActive(single);
    ComponentInventoryObj->SetActive(!single);
    InventoryComponentSelObj->SetActive(!single);
}

// Map icons sort the inventories as well, unlike those in the inventories, whose views would
// otherwise jump away under the finger.
void UIMyOrgan::SetSkillNodeUnitEvent(SkillNodeIcon& icon)
{
    icon.Action_OnClickIconBtn = [this](SkillNodeIcon& tapped) {
        SelectIcon(tapped);
        SortInventoriesFor(*tapped.SkillNode);
    };
}

void UIMyOrgan::SetSkillNodeSlotEvent(SkillNodeSlotUnit& slot)
{
    slot.Action_OnClickSlotBtn = [this](SkillNodeSlotUnit& tapped) {
        Select(*tapped.EmptyNode);
        // Select has just cleared the slot's mark along with the others, so the mark must be set
        // after it.
        tapped.SetSelState(NodeSelState::PositionSelected);
        SortInventoriesFor(*tapped.EmptyNode);
    };
}

void UIMyOrgan::Select(SkillNode& node)
{
    curSelNode = &node;
    // An empty slot can be selected too but has no info to show, so the panel is left as it is.
    if (!SkillNodeEx::IsEmpty(&node))
        ShowNodeInfoIfActive(&node);
    ResetHighlights();
}

// The marks for replaceable organs and free slots go on after Select, which would wipe them.
void UIMyOrgan::SelectOrgan(SkillNode& node)
{
    Select(node);
    ShowMapSkillNodeReplaceableByNode(node);
    ShowAvailableSlots(node, false);
}

void UIMyOrgan::SelectIcon(SkillNodeIcon& icon)
{
    SelectOrgan(*icon.SkillNode);
    // Comes last, so the tapped icon ends up as selected whatever mark the steps before gave it.
    icon.SetSelState(NodeSelState::PositionSelected);
}

void UIMyOrgan::SelectBrain()
{
    BrainUnit->SetSelState(NodeSelState::PositionSelected);
    ShowNodeInfoIfActive(BrainNode.Get());
}

void UIMyOrgan::ResetHighlights()
{
    BasedOnSkillNode->SetToDefault();
    for (const Ref<SkillNodeIcon>& icon : InventoryNodeUnits)
        icon->SetToDefault();
    for (const Ref<NodeComponentUnit>& card : InventoryComponentUnits)
        card->SetCompatibleState(CompatibleState::Default);
    SetMapSkillNodeDefault();
    SetSkillNodeSlotDefault();
}

// Both lists are sorted, also the hidden one, so switching tabs needs no further work. They go
// back to the top, where the best fits now are.
void UIMyOrgan::SortInventoriesFor(const SkillNode& target)
{
    ArrangeFor(target, InventoryNodeUnits);
    ArrangeFor(target, InventoryComponentUnits);
    IconScroll->ScrollToTop();
    ComponentScroll->ScrollToTop();
}

void UIMyOrgan::OnClickDetail()
{
    if (IsInfoShown())
        SkillNodeInfoUnit->Owner().SetActive(false);
    else if (!SkillNodeEx::IsEmpty(curSelNode.Get()))
        ShowNodeInfoAndRefreshOps(curSelNode.Get());
    // Read back from the panel and not simply flipped, so the buttons stay right when there was
    // nothing to show.
    DetailOnBtn->Owner().SetActive(!IsInfoShown());
    DetailOffBtn->Owner().SetActive(IsInfoShown());
}

} // namespace Velmora
