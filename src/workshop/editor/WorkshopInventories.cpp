// The workshop's two inventories: their tabs, pages and order.

#include "data/rows/NodeRows.h"
#include "progress/Player.h"
#include "ui/Widgets.h"
#include "workshop/editor/UISkillWorkshop.h"
#include "workshop/map/NodeFit.h"

namespace Velmora {
namespace {

using Nodes = std::vector<Ref<SkillNode>>;

// An empty list has the one page 0.
int32_t LastPage(const Nodes& nodes, int32_t perPage)
{
    // With 12 per page, 12 nodes give 0 and 13 give 1. An empty list gives -1 / 12, which
    // truncates to 0; this needs perPage above 1, as -1 / 1 would stay -1.
    return (SizeOf(nodes) - 1) / perPage;
}

int32_t LastNodePage()
{
    return LastPage(Player::I().SkillNodeInventory, UISkillWorkshop::nodesPerPage);
}

int32_t LastComponentPage()
{
    return LastPage(Player::I().SkillNodeComponentInventory, UISkillWorkshop::componentsPerPage);
}

Nodes Page(const Nodes& nodes, int32_t page, int32_t perPage)
{
    // Clamping both ends makes the last page short and a page past the end empty. With 10 nodes
    // and 4 per page, page 2 covers 8 to 10 and page 3 nothing. The page must not be negative.
    const auto at = [&](int32_t index) { return nodes.begin() + std::min(index, SizeOf(nodes)); };
    return {at(page * perPage), at((page + 1) * perPage)};
}

// Groups organs by type and family, with a family's best first.
int64_t ShelfOrder(const CsvSkillNode& row)
{
    // One step of quality takes off 11 and one step of id adds 10, so a node one higher in both
    // sorts first: with type 1 and family 2, id 5 at quality 3 gives 10200020, and id 6 at quality
    // 4 gives 10200019. Widening to 64 bits first keeps the products from overflowing.
    return int64_t{row.node_type} * 10'000'000 + int64_t{row.basic_id} * 100'000 + int64_t{row.id} * 10 -
           11 * static_cast<int64_t>(row.quality) + 3;
}

// Sorts ascending. Being stable, it keeps nodes with equal keys in their previous order.
template <class Key>
void SortBy(Nodes& nodes, Key key)
{
    std::stable_sort(nodes.begin(), nodes.end(), [&](const auto& a, const auto& b) { return key(*a) < key(*b); });
}

} // namespace

void UISkillWorkshop::CreateInventories()
{
    // The pools must exist before the first refresh, which uses them without a check.
    inventoryIconPool.emplace(*MobileNodeListRect);
    inventoryComponmentUnitPool.emplace(*MobileComponentListRect);
    OpManagerExt::AddClickOp(*InventoryUnitBtn, [this] { ShowInventory(InventoryType::Single); });
    OpManagerExt::AddClickOp(*InventoryComponentBtn, [this] { ShowInventory(InventoryType::Component); });
    OpManagerExt::AddClickOp(*PageLeftBtn, [this] { TurnPage(-1); });
    OpManagerExt::AddClickOp(*PageRightBtn, [this] { TurnPage(1); });
}

// Doesn't refill the lists: RefreshCurrentPage fills both, whichever tab is showing.
void UISkillWorkshop::ShowInventory(InventoryType type)
{
    CurInventoryType = type;
    ShowCurrentInventory();
}

void UISkillWorkshop::ShowCurrentInventory()
{
    const bool single = CurInventoryType == InventoryType::Single;
    MobileNodeListRect->SetActive(single);
    MobileComponentListRect->SetActive(!single);
    InventoryUnitSelObj->SetActive(single);
    InventoryComponentSelObj->SetActive(!single);

    // Opening the components counts as having seen the new one. The flag is cleared before the
    // marker is set from it, so the marker goes at once.
    if (!single)
        Player::I().NewComponentTip = false;
    NewComponentTipObj->SetActive(Player::I().NewComponentTip);
    ShowPage();
}

void UISkillWorkshop::ShowPage()
{
    const bool single = CurInventoryType == InventoryType::Single;
    const int32_t page = single ? nodePageIndex : componentPageIndex;
    const int32_t last = single ? LastNodePage() : LastComponentPage();
    // Pages count from 0 but are shown from 1: page 0 with last page 2 reads 1 and 3.
    CurPageText->SetText(std::to_string(page + 1));
    TotalPageText->SetText(std::to_string(last + 1));
    PageLeftBtn->Owner().SetActive(page > 0);
    PageRightBtn->Owner().SetActive(page < last);
}

// An inventory that has shrunk can leave its index past the end, so both are pulled back: index 3
// becomes 2 when the last page is now 2.
void UISkillWorkshop::MakeSurePage()
{
    nodePageIndex = std::min(nodePageIndex, LastNodePage());
    componentPageIndex = std::min(componentPageIndex, LastComponentPage());
    ShowPage();
}

void UISkillWorkshop::TurnPage(int32_t step)
{
    const bool single = CurInventoryType == InventoryType::Single;
    // A reference, so the step below changes the member of the inventory being shown.
    int32_t& page = single ? nodePageIndex : componentPageIndex;
    if (page + step < 0 || page + step > (single ? LastNodePage() : LastComponentPage()))
        return;
    page += step;
    RefreshCurrentPage();
    SetMobileOperationState(CurrentMobileOpState); // for the new page's highlights
}

void UISkillWorkshop::RefreshCurrentPage()
{
    // Must come first, so that both pages below are cut with a valid index.
    MakeSurePage();
    RefreshNodes(Page(Player::I().SkillNodeInventory, nodePageIndex, nodesPerPage));
    RefreshComponents(Page(Player::I().SkillNodeComponentInventory, componentPageIndex, componentsPerPage));
}

// Each list's first child is its backdrop.
void UISkillWorkshop::RefreshNodes(const Nodes& nodes)
{
    inventoryIconPool->ReleaseAll(mobileNodeIcons);
    for (const Ref<SkillNode>& node : nodes) {
        SkillNodeIcon& icon = inventoryIconPool->TakeInto(mobileNodeIcons);
        SetInventoryIconEvent(icon);
        icon.ShowData(*node, SkillNodeIcon::Mode::Inventory);
        // The new icon is already counted, so the first gets index 1 and the backdrop keeps 0.
        icon.Owner().SetSiblingIndex(SizeOf(mobileNodeIcons));
    }
}

void UISkillWorkshop::RefreshComponents(const Nodes& components)
{
    inventoryComponmentUnitPool->ReleaseAll(mobileComponentUnits);
    for (const Ref<SkillNode>& root : components) {
        NodeComponentUnit& card = inventoryComponmentUnitPool->TakeInto(mobileComponentUnits);
        SetComponentUnitEvent(card);
        card.ShowData(*root);
        card.Owner().SetSiblingIndex(SizeOf(mobileComponentUnits));
    }
}

void UISkillWorkshop::SortContentByCurrentSlot(EmptyNode& slot)
{
    // An empty slot can stand as a target like any organ, so it is ranked in the same way.
    SortContentByCurrentNode(slot);
}

void UISkillWorkshop::SortContentByCurrentNode(SkillNode& target)
{
    // Only a new target returns to the first page; sorting again for the same one, as after an
    // edit, keeps the player's place.
    if (sortTarget.Get() != &target)
        nodePageIndex = componentPageIndex = 0;
    sortTarget = &target;

    Player& player = Player::I();
    // This reorders the player's own inventory, not a copy. Fit comes first, with the lowest rank
    // in front, and shelf order breaks ties: rank 1 adds 1000000000, more than the 30000000 that
    // type 3 contributes.
    SortBy(player.SkillNodeInventory, [&](const SkillNode& node) {
        return int64_t{NodeFit::Rank(node, target)} * 1'000'000'000 + ShelfOrder(node.Row());
    });
    // Components have no shelf order, so those of equal rank keep the order they had.
    SortBy(player.SkillNodeComponentInventory, [&](const SkillNode& root) { return NodeFit::Rank(root, target); });
    RefreshCurrentPage();
}

} // namespace Velmora
