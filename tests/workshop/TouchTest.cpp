/*
 * Works the organ workshop with a simulated finger and checks the widgets on screen as well as the
 * player's data behind them. The organs are set up first, because the slots, icons and page counts
 * that the checks expect follow from them. Paths are worked out from the open screen, so they are
 * asked for afresh once a gesture has changed the layout. Carry and Hold leave the finger down,
 * which lets a test look at a half-done gesture.
 */
#include "data/CsvManager.h"
#include "data/text/Localize.h"
#include "drive/Sight.h"
#include "engine/app/Preferences.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "nodegraph/SkillNodeEx.h"
#include "screens/tutorial/UITutorial.h"
#include "shell/EventHub.h"
#include "skills/damage/ParameterCal.h"
#include "ui/audio/SoundEffectPlayer.h"
#include "ui/info/SkillNodeInfoUnit.h"
#include "workshop/UINodeComponentDetail.h"
#include "workshop/WorkshopTest.h"

namespace Velmora {
namespace {

using Touch = WorkshopTest;
using State = UISkillWorkshop::MobileOpState;

// Over the upper and the lower half of the inventory, where the drop areas appear.
const std::string UpperArea = "830,420";
const std::string LowerArea = "830,180";

TEST_F(Touch, ADraggedOrganShowsWhereItFitsAndLandsWhereTheSlotWas)
{
    SkillNode& spine = Plug(brain(), Spine);
    SkillNode& spitter = Give(Spitter);
    SkillNode& second = Give(Spine);
    Open();
    Run(0.5f); // until the buttons are silent

    // The finger stays down over a brain slot that refuses an effector, so the marks can be read
    // in the middle of the drag. The spitter fits neither there nor in the spine's place, but it
    // does fit a slot of the spine.
    Carry(Loose(spitter), Slot(brain(), 1));
    EXPECT_TRUE(Shown("PointerFloating/ForbidTipObj"));
    EXPECT_EQ(shop->IconOf(&spine)->CurCompatibleState, CompatibleState::None);
    EXPECT_EQ(shop->SlotOf(&brain(), 1)->CurAvailableState, SkillNodeSlotUnit::State::NotAvailable);
    EXPECT_EQ(shop->SlotOf(&spine, 1)->CurAvailableState, SkillNodeSlotUnit::State::Available);
    finger.Move(Slot(spine, 1), 0.2f);
    EXPECT_TRUE(Shown("PointerFloating/PermitTipObj"));
    finger.Release();
    EXPECT_EQ(spitter.ParentNode(), &spine);
    EXPECT_FALSE(Shown("PointerFloating"));
    const SoundEffectPlayer& sound = Require(Scene::I().FindBehaviour<SoundEffectPlayer>());
    EXPECT_EQ(sound.Owner().Get<AudioSource>()->clip->Name(), "organload");

    // Three new slots push the rows apart.
    const Vector2 slot = shop->SlotOf(&brain(), 2)->Owner().Position();
    const Vector2 offset = shop->MapOffset();
    Drag(Loose(second), Slot(brain(), 2));
    // The map shifts to make up for the moved rows, so the new spine appears where its slot was on
    // screen before the drop.
    EXPECT_NE(shop->MapOffset(), offset);
    EXPECT_LT(Distance(shop->IconOf(&second)->Owner().Position(), slot), 0.01f);
    EXPECT_TRUE(shop->mobileNodeIcons.empty());
}

TEST_F(Touch, ARefusedDropChangesNothing)
{
    SkillNode& spine = Plug(brain(), Spine, 1);
    SkillNode& spitter = Plug(spine, Spitter, 1);
    SkillNode& loose = Give(Barb);
    Open();

    Drag(OnMap(spitter), Slot(brain(), 0));
    Drag(Loose(loose), "600,120");
    // Read after both drags: neither the map organ refused by the brain nor the inventory organ
    // let go at a plain position leaves a message. An inventory organ refused by a slot does.
    EXPECT_EQ(Toast(), "");
    Drag(Loose(loose), Slot(brain(), 0));
    EXPECT_EQ(Toast(), Localize("器官不兼容提示"));
    EXPECT_EQ(spitter.ParentNode(), &spine);
    EXPECT_EQ(loose.ParentNode(), nullptr);
    EXPECT_EQ(shop->CurrentMobileOpState, State::Default);
}

TEST_F(Touch, OrgansAreMovedReplacedAndDisconnected)
{
    SkillNode& spine = Plug(brain(), Spine, 1);
    SkillNode& spitter = Plug(spine, Spitter);
    SkillNode& barb = Give(Barb);
    Open();

    Drag(OnMap(spitter), Slot(spine, 2));
    EXPECT_EQ(spine.ChildNodes[2].Get(), &spitter);
    // A drop on an organ instead of a slot replaces it: the barb takes slot 2 and the spitter
    // returns to the inventory.
    Drag(Loose(barb), OnMap(spitter));
    EXPECT_EQ(spine.ChildNodes[2].Get(), &barb);

    Carry(OnMap(barb), LowerArea);
    EXPECT_TRUE(Shown("DisconnectOnlyUnitArea/HighlightObj"));
    EXPECT_FALSE(Shown("DisconnectComponentArea"));
    finger.Release();
    EXPECT_EQ(spine.CurChildCount(), 0);
    EXPECT_EQ(shop->mobileNodeIcons.size(), 2u);
}

TEST_F(Touch, NeitherTimeNorASecondFingerDisturbsADrag)
{
    SkillNode& spine = Plug(brain(), Spine, 1);
    SkillNode& spitter = Plug(spine, Spitter, 1);
    Open();

    // Four seconds is far longer than the 1.1 seconds of a Hold, yet a finger that keeps moving
    // stays in the plain organ drag.
    Carry(OnMap(spine), Slot(brain(), 0), 4);
    EXPECT_EQ(shop->CurrentMobileOpState, State::DragSkillNodeUnit);
    Drive::Finger second(Session(), 1);
    second.Press(OnMap(spitter));
    second.Move(Slot(spine, 2), 0.2f);
    second.Release();
    EXPECT_EQ(spine.ChildNodes[1].Get(), &spitter);
    finger.Release();
    EXPECT_EQ(brain().ChildNodes[0].Get(), &spine);
}

TEST_F(Touch, AHeldClusterIsStoredInspectedReconnectedAndSplit)
{
    SkillNode& spine = Plug(brain(), Spine, 1);
    SkillNode& spitter = Plug(spine, Spitter, 1);
    Open();

    Hold(OnMap(spitter));
    EXPECT_FALSE(Shown("MapComponentSelectFrame"));
    finger.Release();
    Hold(OnMap(spine));
    finger.Release();
    EXPECT_TRUE(Shown("MapComponentSelectFrame"));
    Drag(OnMap(spitter), UpperArea); // any of its organs carries the cluster
    ASSERT_EQ(player().SkillNodeComponentInventory.size(), 1u);
    EXPECT_TRUE(Shown("NewComponentTipObj"));

    Tap("InventoryComponentBtn");
    EXPECT_FALSE(player().NewComponentTip);
    EXPECT_EQ(shop->mobileComponentUnits.at(0)->SkillNodeIcons().size(), 2u);
    Tap("NodeComponentUnit/DescBtn");
    auto& detail = Require(UIManager::I().GetUIContent<UINodeComponentDetail>());
    EXPECT_EQ(detail.SkillNodeInfoUnit->SkillNode.Get(), &spine);
    Tap(At(detail.IconOf(&spitter)));
    EXPECT_EQ(detail.SkillNodeInfoUnit->SkillNode.Get(), &spitter);
    Tap("UINodeComponentDetail/CloseBtn");

    Drag("NodeComponentUnit/UnitBtn", Slot(brain(), 0));
    // Reaching the brain from the spitter proves that the cluster was attached whole, not just its
    // head.
    EXPECT_EQ(SkillNodeEx::GetBrain(spitter), &brain());
    Hold(OnMap(spine));
    finger.Move(UpperArea, 0.3f); // without lifting the finger
    finger.Release();
    Tap("NodeComponentUnit/SplitBtn");
    EXPECT_TRUE(shop->mobileComponentUnits.empty());
    EXPECT_EQ(player().SkillNodeInventory.size(), 2u);
}

TEST_F(Touch, AClusterCannotReplaceItsOwnDescendantButFallsApartInTheLowerArea)
{
    // The chain runs brain, spine, spitter, nerve, barb, with triggers and effectors taking turns.
    // Holding the spitter therefore picks up three organs, and the barb is one of them.
    SkillNode& first = Plug(Plug(brain(), Spine, 1), Spitter, 1);
    SkillNode& second = Plug(Plug(first, Nerve), Barb);
    Open();

    Hold(OnMap(first));
    finger.Move(OnMap(second), 0.3f);
    finger.Release();
    EXPECT_EQ(Toast(), Localize("父子级关系冲突提示"));

    Hold(OnMap(first));
    finger.Move(LowerArea, 0.3f);
    finger.Release();
    // The lower area stores spitter, nerve and barb one by one, where the upper area would have
    // kept them as one cluster.
    EXPECT_EQ(player().SkillNodeInventory.size(), 3u);
    EXPECT_TRUE(player().SkillNodeComponentInventory.empty());
}

TEST_F(Touch, ASlotSortsWhatFitsToTheFrontAndRecyclingEmptiesTheLastPage)
{
    SkillNode& spine = Plug(brain(), Spine, 1);
    // Fifteen spines and the spitter make sixteen organs, and a page takes fifteen, so the second
    // page holds exactly one.
    for (int i = 0; i < 15; ++i)
        Give(Spine);
    SkillNode& spitter = Give(Spitter);
    Open();
    EXPECT_EQ(TextAt("TotalPageText"), "2");
    EXPECT_FALSE(Shown("PageLeftBtn"));

    Tap(Slot(spine, 0));
    // The spitter was given last, so its place at the front shows that the slot reorders the
    // player's own inventory and not just the icons.
    EXPECT_EQ(player().SkillNodeInventory.front().Get(), &spitter);
    EXPECT_EQ(shop->mobileNodeIcons[0]->CurCompatibleState, CompatibleState::Fully);
    EXPECT_FALSE(Shown("MobileRecycleBtn"));

    Tap("PageRightBtn");
    ASSERT_EQ(shop->mobileNodeIcons.size(), 1u);
    EXPECT_EQ(shop->mobileNodeIcons[0]->CurCompatibleState, CompatibleState::None);
    Tap(At(shop->mobileNodeIcons[0].Get()));
    const std::string value = TextAt("MobileRecycleBtn/Amount");
    Tap("MobileRecycleBtn");
    EXPECT_GT(player().Cell, 0);
    EXPECT_EQ(std::to_string(player().Cell), value);
    EXPECT_EQ(TextAt("Purse"), value);
    EXPECT_EQ(TextAt("RecycleAni"), value);
    // Current page 1 and page total 1 read together, as the second page went with its last organ.
    EXPECT_EQ(TextAt("CurPageText") + TextAt("TotalPageText"), "11");
    Session().Run(2);
    EXPECT_FALSE(Shown("RecycleAni"));
}

TEST_F(Touch, RecyclingAMapOrganSparesItsChildrenUnlessItWasHeld)
{
    SkillNode& tapped = Plug(brain(), Spine, 0);
    SkillNode& spared = Plug(tapped, Spitter);
    SkillNode& held = Plug(brain(), Spine, 1);
    Plug(held, Barb);
    Open();

    Tap(OnMap(tapped));
    EXPECT_TRUE(Shown("HoldHint"));
    Tap("MobileRecycleBtn");
    Hold(OnMap(held));
    finger.Release();
    Tap("MobileRecycleBtn");
    // A tap picks out one organ, so its spitter outlives it and leaves the map; a hold takes the
    // barb along with its spine.
    EXPECT_EQ(player().AllSkillNodes, std::vector<Ref<SkillNode>>{&spared});
    EXPECT_TRUE(shop->SkillNodeIcons().empty());
}

TEST_F(Touch, ASelectedClusterStaysSelectedOverAPageTurn)
{
    for (int i = 0; i < 4; ++i)
        GiveCluster();
    Open();
    Tap("InventoryComponentBtn");
    // Kept as the organ and not the card, since the cards show other clusters after the page turn.
    const Ref<SkillNode> chosen = shop->mobileComponentUnits[2]->SkillNode;
    Tap(At(shop->mobileComponentUnits[2].Get()) + "/UnitBtn");
    Tap("PageRightBtn");
    EXPECT_FALSE(Shown("NodeComponentUnit/HighlightObj"));
    Tap("MobileRecycleBtn");
    EXPECT_EQ(player().SkillNodeComponentInventory.size(), 3u);
    EXPECT_FALSE(ListContains(player().SkillNodeComponentInventory, chosen));
}

TEST_F(Touch, TheWarningFollowsTheShownBrainOnly)
{
    SkillNode* last = &Plug(brain(), Spine, 1);
    // Adds one organ at a time until the brain first exceeds its limit, alternating spitter and
    // nerve because a trigger takes effectors and an effector takes triggers. Stopping at the
    // first excess matters: removing the last organ alone must clear the warning later.
    while (SkillNodeEx::ChildNodeCapacity(brain(), false) <= player().GetBrainNodeLimit(brain()))
        last = &Plug(*last, last->SkillBigNodeType == SkillBigNodeType::Trigger ? Spitter : Nerve);
    BrainNode& other = AddBrain();
    Open();
    EXPECT_EQ(TextAt("BrainWaringText"), Localize("节点超上限脑瘫"));
    EventHub::I().NotifyOnBrainReEffect(other);
    EXPECT_TRUE(Shown("BrainWarningObj"));

    Tap("Brain2");
    EXPECT_EQ(shop->BrainNode.Get(), &other);
    EXPECT_FALSE(Shown("BrainWarningObj"));
    EXPECT_TRUE(Shown("BrainUnit/HighlightObj"));

    Tap("Brain1");
    // Brings the end of the chain into reach of the finger. The tab has just put the map at its
    // origin, so an organ at 1000,50 is shifted by -700,-50 and ends up at 300,0.
    shop->MoveMapAnchoredPosition(Vector2{300, 0} - shop->IconOf(last)->Rect->AnchoredPosition());
    Drag(OnMap(*last), LowerArea);
    EXPECT_FALSE(Shown("BrainWarningObj"));
}

TEST_F(Touch, TheFirstOrganBelowAWeakenedParentBringsItsLesson)
{
    Preferences::I().SetInt(UITutorial::GetTutorialName(7), 0);
    SkillNode* last = &Plug(brain(), Spine, 1);
    // Captures last by reference, so it answers for the current end of the chain, also after the
    // loop.
    const auto fitting = [&] { return last->SkillBigNodeType == SkillBigNodeType::Trigger ? Spitter : Nerve; };
    // Extends the chain until its end has a negative attenuation; the depth limit of 20 keeps the
    // loop from running on if that does not happen.
    while (ParameterCal::GetSkillNodeAttenuation(last, &player()) >= 0 && last->DeepFormBrain < 20)
        last = &Plug(*last, fitting());
    SkillNode& loose = Give(fitting());
    Open();
    shop->MoveMapAnchoredPosition(Vector2{300, 0} - shop->IconOf(last)->Rect->AnchoredPosition());
    Drag(Loose(loose), Slot(*last, 0));
    EXPECT_TRUE(Shown("UITutorial"));
}

TEST_F(Touch, TheFirstOpeningShowsTheStartingChainAndTheMapThenStaysWhereItIsLeft)
{
    const auto expectInView = [this] {
        Run(0.3f);
        const float panel = Drive::CanvasRectOf(shop->SkillNodeInfoUnit->Owner()).XMin();
        for (const Ref<SkillNodeIcon>& icon : shop->SkillNodeIcons()) {
            const Rect place = Drive::CanvasRectOf(icon->Owner());
            EXPECT_TRUE(place.XMin() >= 0 && place.XMax() <= panel && place.YMin() >= 64 && place.YMax() <= 540)
                << icon->Owner().name << " at " << place.x << "," << place.y;
        }
    };
    // Each character's chain, on a screen that opens for the first time.
    for (const auto& [id, row] : CsvManager::I().GetCsvCharacters()) {
        SCOPED_TRACE(id);
        // Destroyed so that the next Show is a first opening again; a kept screen would bring back
        // its old map position.
        UIManager::I().DestoryUIContent("UISkillWorkshop");
        player().CharacterID = id;
        player().Brains.clear();
        player().SetInitSkillNodes();
        AddBrain();
        // Not through Open, which would move the map to the origin and close the info panel, the
        // two things measured here.
        shop = &Show<UISkillWorkshop>("UISkillWorkshop");
        shop->ShowUI();
        expectInView();
    }

    // A reopening shows the map where the player left it.
    const Vector2 chosen = shop->MapOffset();
    Drag("420,90", "120,400");
    const Vector2 left = shop->MapOffset();
    ASSERT_NE(left, chosen);
    Tap("MobileCloseBtn");
    shop = &Show<UISkillWorkshop>("UISkillWorkshop");
    shop->ShowUI();
    Run(0.3f);
    EXPECT_EQ(shop->MapOffset(), left);

    // A tab goes back to the origin, whichever brain it shows.
    for (const std::string tab : {"Brain2", "Brain1"}) {
        Tap(tab);
        EXPECT_EQ(shop->MapOffset(), Vector2{}) << tab;
    }
}

TEST_F(Touch, TheMapPansByItsBackgroundAndAtTheScreensEdge)
{
    SkillNode& spine = Plug(brain(), Spine, 1);
    Session().Resize({1920, 1080});
    Open();

    Carry("600,300", "100,300");
    EXPECT_FLOAT_EQ(shop->MapOffset().x, -224); // the limit for two columns
    // The part beyond the limit is not saved up: 200 to the right leads from -224 to -24, not from
    // -500 to -300.
    finger.Move("300,300", 0.2f);
    finger.Release();
    EXPECT_NEAR(shop->MapOffset().x, -24, 0.5f);

    Carry(OnMap(spine), "0,300");
    // Taken with the finger already resting at the edge, where the map goes on scrolling by itself
    // at 300 a second, or 60 in 0.2 seconds.
    const float before = shop->MapOffset().x;
    Session().Run(0.2f);
    EXPECT_NEAR(shop->MapOffset().x - before, 60, 1);
}

TEST_F(Touch, AnOfferShowsWhereItWouldFitAndClosingIsAnnounced)
{
    SkillNode& spine = Plug(brain(), Spine, 1);
    SkillNode& offer = Give(Spitter);
    int closed = 0;
    EventHub::I().OnWorkShopClose.Add([&] { ++closed; });
    shop = &Show<UISkillWorkshop>("UISkillWorkshop");
    // Opens with an organ on offer, which marks the slots it would fit without being picked up.
    shop->ShowUI(offer);
    EXPECT_EQ(shop->SkillNodeInfoUnit->SkillNode.Get(), &offer);
    EXPECT_EQ(shop->SlotOf(&spine, 0)->CurAvailableState, SkillNodeSlotUnit::State::Available);

    Session().Run(0.5f);
    for (const Drive::VisibleWidget& widget : Drive::VisibleWidgets())
        EXPECT_FALSE(widget.overflows) << Drive::Describe(widget);
    Tap("MobileCloseBtn");
    EXPECT_EQ(closed, 1);
    Open();
    EXPECT_FALSE(Shown("BasedOnSkillNodeObj"));
}

} // namespace
} // namespace Velmora
