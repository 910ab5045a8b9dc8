/*
 * Checks other ways of showing organs: a map redrawn through the widget pools, a view that cannot
 * change the tree, an overview of the inventory, and a scrolling list. The screens are opened and
 * their widgets compared with the player's data. The list is built from a template of its own and
 * called directly, without the finger.
 */
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "ui/info/SkillNodeInfoUnit.h"
#include "workshop/SkillNodeInventoryScroll.h"
#include "workshop/UIMyOrgan.h"
#include "workshop/UISkillViewOnly.h"
#include "workshop/WorkshopTest.h"
#include "workshop/map/UISkillWorkshopUtils.h"

namespace Velmora {
namespace {

using Views = WorkshopTest;

TEST_F(Views, ADrawingReusesItsWidgetsAndSurvivesAFailure)
{
    SkillNode& spine = Plug(brain(), Spine, 0);
    GiveCluster();
    Open();
    // Opening has already filled the pools, so drawing the same brain again must not raise these
    // totals.
    const int widgets = shop->MapIconPool().countAll() + shop->MapLinePool().countAll();

    MapExtent extent = UISkillWorkshopUtils::DrawSkillNodeMap(*shop, brain(), true);
    EXPECT_EQ(shop->MapIconPool().countAll() + shop->MapLinePool().countAll(), widgets);
    // Free slots get a line too: three from the brain and three from the spine. The spine's slots
    // stand in column 2, and their three rows plus the brain's two free slots make five rows, a
    // span of 4.
    EXPECT_EQ(shop->SkillNodeLineUnits().size(), 6u);
    EXPECT_EQ(extent.maxX, 2);
    EXPECT_EQ(extent.maxY - extent.minY, 4);
    EXPECT_EQ(shop->IconOf(&spine)->Rect->AnchoredPosition().x, 216);

    // A card has no brain widget.
    extent = UISkillWorkshopUtils::DrawSkillNodeMap(*shop->mobileComponentUnits.at(0), brain(), false);
    // Counted from the spine here, so its slots are in column 1 instead of 2.
    EXPECT_EQ(extent.maxX, 1);
}

TEST_F(Views, TheReadOnlyViewShowsPansAndEditsNothing)
{
    SkillNode& spine = Plug(brain(), Spine, 1);
    SkillNode& spitter = Plug(spine, Spitter, 1);
    BrainNode& bare = AddBrain();
    auto& view = Show<UISkillViewOnly>("UISkillViewOnly");
    view.ShowUI();
    EXPECT_EQ(view.SkillNodeInfoUnit->SkillNode.Get(), &spitter);

    Drag(At(view.IconOf(&spitter)), At(view.SlotOf(&spine, 0)));
    EXPECT_EQ(spine.ChildNodes[1].Get(), &spitter);
    Drag("600,200", "500,200");
    EXPECT_LT(view.MapOffset().x, -50);

    Tap("HideDetailBtn");
    // With the panel hidden a tap does not bring it back, but the choice is kept for when it is
    // shown.
    Tap(At(view.IconOf(&spine)));
    EXPECT_FALSE(view.IsInfoShown());
    Tap("ShowDetailBtn");
    EXPECT_EQ(view.SkillNodeInfoUnit->SkillNode.Get(), &spine);

    Tap("HideDetailBtn");
    Tap("Brain2");
    Tap("ShowDetailBtn");
    EXPECT_EQ(view.SkillNodeInfoUnit->SkillNode.Get(), &bare);
}

TEST_F(Views, TheOverviewListsEverythingAndSortsOnlyTheDisplay)
{
    SkillNode& spine = Plug(brain(), Spine, 1);
    for (int i = 0; i < 39; ++i)
        Give(Spine);
    SkillNode& spitter = Give(Spitter);
    GiveCluster();
    auto& view = Show<UIMyOrgan>("UIMyOrgan");
    view.ShowUI();
    ASSERT_EQ(view.InventoryNodeUnits.size(), 40u);

    Tap(At(view.SlotOf(&spine, 1)));
    // The spitter's widget moves to the front while the inventory keeps it last, unlike a slot tap
    // in the workshop.
    EXPECT_EQ(view.InventoryNodeUnits.back()->Owner().SiblingIndex(), 0);
    EXPECT_EQ(player().SkillNodeInventory.back().Get(), &spitter);
    Tap(At(view.InventoryNodeUnits.back().Get()));
    EXPECT_EQ(view.SlotOf(&spine, 1)->CurAvailableState, SkillNodeSlotUnit::State::Available);

    Tap("InventoryComponentBtn");
    Tap("NodeComponentUnit/UnitBtn");
    // The cluster's head is a spine, and a trigger does not go into a spine's slot.
    EXPECT_EQ(view.SlotOf(&spine, 1)->CurAvailableState, SkillNodeSlotUnit::State::NotAvailable);
}

TEST_F(Views, TheScrollingListKeepsMarksOfOrgansThatAreOutOfView)
{
    const Ref<SceneObject> root = Template::Parse(R"(
Rect: {size: [240, 200]}
ScrollView: {Content: FakeContentRect}
SkillNodeInventoryScroll: {ScrollRect: ., ViewPortRect: ., ItemHeight: 76, HorizentalNum: 3}
children:
  FakeContentRect: {Rect: {anchor: top-stretch}}
  ContentRect: {Rect: {anchor: top-stretch}, Grid: {cell: [76, 76], columns: 3}}
)")
                                      ->Instantiate(UIManager::I().GeneralCanvas());
    auto& list = Require(root->Get<SkillNodeInventoryScroll>());
    SkillNodeIcon::Pool pool(list.ContentRect->Owner());
    list.SetPool(pool);
    for (int i = 0; i < 30; ++i)
        Give(Spine);
    const std::vector<Ref<SkillNode>> organs = player().SkillNodeInventory;
    list.Setup(organs);

    // Organ 12 is in the fifth row, which starts at 304 in a window 200 high, so its mark is set
    // while it is out of view and has to be stored by organ.
    list.SetNodeSelState(*organs[12], NodeSelState::Selected);
    EXPECT_EQ(Require(list.GetIconAtIndex(12)).CurIconSelState, NodeSelState::Selected);

    // Two icons trade their organs.
    SkillNodeIcon& first = Require(list.GetIconAtIndex(6));
    SkillNodeIcon& second = Require(list.GetIconAtIndex(7));
    list.SetData(first, organs[7]);
    list.SetData(second, organs[6]);
    // The mark has to find the icon that shows organ 7 now, not the one that showed it at first.
    list.SetCompatibleState(*organs[7], CompatibleState::None);
    EXPECT_EQ(first.CurCompatibleState, CompatibleState::None);

    list.ReleaseAllInventorySkillNodeIcons();
    list.Refresh(organs);
    EXPECT_EQ(Require(list.GetIconAtIndex(12)).CurIconSelState, NodeSelState::Default);
}

} // namespace
} // namespace Velmora
