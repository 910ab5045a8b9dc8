// What the workshop marks as selected, and how it shows what would fit where.

#include "progress/Player.h"
#include "workshop/editor/UISkillWorkshop.h"
#include "workshop/hints/WorkshopOpTipPanel.h"
#include "workshop/map/NodeFit.h"
#include "workshop/widgets/BrainNodeUnit.h"

namespace Velmora {

// Only a first pick takes the selection away from the brain; a ReplaceSelected mark leaves it
// alone.
void UISkillWorkshop::DeselectBrainFor(NodeSelState state)
{
    if (state == NodeSelState::Selected)
        BrainUnit->SetSelState(NodeSelState::Default);
}

void UISkillWorkshop::ShowMapSkillNodeSelect(const SkillNodeIcon* icon, NodeSelState state)
{
    MarkIcon(icon, state);
    DeselectBrainFor(state);
}

void UISkillWorkshop::ShowMapSkillNodeSlotSelect(const SkillNodeSlotUnit* slot, NodeSelState state)
{
    MarkSlot(slot, state);
    DeselectBrainFor(state);
}

// Finds the icon by identity and resets all the others, cards included, so the two inventories
// never both show a selection. If the organ isn't on the current page, every mark is cleared.
void UISkillWorkshop::ShowInventoryIconSelect(const SkillNode& node, NodeSelState state)
{
    for (const Ref<SkillNodeIcon>& icon : mobileNodeIcons)
        icon->SetSelState(icon->SkillNode.Get() == &node ? state : NodeSelState::Default);
    for (const Ref<NodeComponentUnit>& card : mobileComponentUnits)
        card->SetSelState(NodeSelState::Default);
    DeselectBrainFor(state);
}

void UISkillWorkshop::ShowInventoryComponentSelect(const SkillNode& root, NodeSelState state)
{
    for (const Ref<SkillNodeIcon>& icon : mobileNodeIcons)
        icon->SetSelState(NodeSelState::Default);
    for (const Ref<NodeComponentUnit>& card : mobileComponentUnits)
        card->SetSelState(card->SkillNode.Get() == &root ? state : NodeSelState::Default);
    // Unconditional, so here a ReplaceSelected mark deselects the brain as well, unlike in
    // ShowInventoryIconSelect.
    BrainUnit->SetSelState(NodeSelState::Default);
}

void UISkillWorkshop::SetNodeComponentUnitDefault()
{
    for (const Ref<NodeComponentUnit>& card : mobileComponentUnits) {
        card->SetCompatibleState(CompatibleState::Default);
        card->SetSelState(NodeSelState::Default);
    }
}

// SetNodeMapAndInventoryIconDefault doesn't do this, so a caller that wants these icons cleared as
// well must call it separately.
void UISkillWorkshop::SetInventorySkillNodeIconDefault()
{
    for (const Ref<SkillNodeIcon>& icon : mobileNodeIcons)
        icon->SetToDefault();
}

void UISkillWorkshop::SetBasedOnSkillNodeDefault()
{
    BasedOnSkillNode->SetSelState(NodeSelState::Default);
}

// The single inventory keeps its marks.
void UISkillWorkshop::SetNodeMapAndInventoryIconDefault()
{
    SetMapSkillNodeDefault();
    SetSkillNodeSlotDefault();
    SetNodeComponentUnitDefault();
    SetBasedOnSkillNodeDefault();
}

void UISkillWorkshop::ShowMapSkillNodeReplaceableByComponent(const SkillNode& root)
{
    for (const Ref<SkillNodeIcon>& icon : SkillNodeIcons()) {
        const SkillNode& shown = *icon->SkillNode;
        // The component's own root can't replace itself, so it gets None without being tested.
        icon->SetCompatibleState(&shown == &root
                                     ? CompatibleState::None
                                     : NodeFit::ToState(SkillNodeEx::SkillNodeComponentCanReplace(root, shown)));
    }
}

// The stored organ is the candidate and `node` the one it would replace; swapping the arguments
// would ask the opposite question.
void UISkillWorkshop::ShowSkillNodeIconCompatible(const SkillNode& node)
{
    for (const Ref<SkillNodeIcon>& icon : mobileNodeIcons)
        icon->SetCompatibleState(NodeFit::InPlaceOf(*icon->SkillNode, node));
}

void UISkillWorkshop::ShowSkillNodeComponentCompatible(const SkillNode& node)
{
    for (const Ref<NodeComponentUnit>& card : mobileComponentUnits)
        card->SetCompatibleState(NodeFit::InPlaceOf(*card->SkillNode, node));
}

// A card is judged by its root, the organ that would sit in the slot.
void UISkillWorkshop::ShowInventorySkillNodeCanConnectToSlot(const EmptyNode& slot)
{
    for (const Ref<SkillNodeIcon>& icon : mobileNodeIcons)
        icon->SetCompatibleState(NodeFit::InSlot(*icon->SkillNode, slot));
    for (const Ref<NodeComponentUnit>& card : mobileComponentUnits)
        card->SetCompatibleState(NodeFit::InSlot(*card->SkillNode, slot));
}

// Doesn't mark the organ itself. The caller does that, because it may be an inventory icon or the
// separate BasedOnSkillNode widget.
void UISkillWorkshop::PreviewLooseOrgan(SkillNode& node)
{
    ShowAvailableSlotToInventory(node);
    ShowMapSkillNodeReplaceableByNode(node);
    ShowNodeInfoIfActive(&node);
}

void UISkillWorkshop::PreviewStoredComponent(SkillNode& root)
{
    // Clears the single icons' selection too, so only this card stays selected in the inventories.
    ShowInventoryComponentSelect(root, NodeSelState::Selected);
    ShowMapSkillNodeReplaceableByComponent(root);
    ShowAvailableSlotToInventory(root);
    ShowNodeInfoIfActive(&root);
}

void UISkillWorkshop::PreviewMapOrgan(SkillNodeIcon& icon)
{
    SkillNode& node = *icon.SkillNode;
    ShowMapSkillNodeSelect(&icon, NodeSelState::Selected);
    // Sorting refills the page's icons and cards, so the compatibility marks must come after it;
    // set earlier, they would belong to the page's former contents.
    SortContentByCurrentNode(node);
    ShowSkillNodeIconCompatible(node);
    ShowSkillNodeComponentCompatible(node);
    ShowNodeInfoIfActive(&node);
}

void UISkillWorkshop::PreviewSlot(SkillNodeSlotUnit& slot)
{
    EmptyNode& empty = *slot.EmptyNode;
    ShowMapSkillNodeSlotSelect(&slot, NodeSelState::Selected);
    // Comes before the marks for the same reason as in PreviewMapOrgan.
    SortContentByCurrentSlot(empty);
    ShowInventorySkillNodeCanConnectToSlot(empty);
    ShowNodeInfoIfActive(empty.ParentNode());
}

// With includeChild the children's value is added. A tap on X recycles one organ and needs false;
// holding X or recycling a stored component needs true.
void UISkillWorkshop::ShowRecycleValue(const SkillNode& node, bool includeChild)
{
    WorkshopOpTipPanel->SetRecycleNum(SkillNodeEx::RecycleCellNum(node, Player::I(), includeChild));
}

} // namespace Velmora
