/*
 * Exercises the edits a player can make to a tree of organs under a brain: attaching, detaching,
 * replacing, recycling, saving and loading. Tests build a tree with the fixture's helpers, change
 * it through SkillNodeManager or SkillNodeEx, and compare the outcome with exact values or with
 * ExpectSound, which looks at the whole player and not just at the edited node. The player and the
 * managers are shared singletons, so a change made through one call is seen by whatever is looked
 * up next. The last two tests leave the tree aside and check the timing walk and the countdown.
 */
#include "data/CsvManager.h"
#include "data/rows/NodeRows.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeFactory.h"
#include "nodegraph/SkillNodeManager.h"
#include "nodegraph/SkillNodesTimeManager.h"
#include "nodegraph/effects/BuffEffectNode.h"
#include "nodegraph/effects/SummonEffectNode.h"
#include "progress/Player.h"
#include "progress/saves/GameSaveData.h"
#include "shell/EventHub.h"
#include "support/game/GameTest.h"

namespace Velmora {
namespace {

using Nodes = std::vector<Ref<SkillNode>>;

class GraphEdit : public GameTest {
protected:
    GraphEdit() { StartQuietBattle(); }

    // Looked up afresh on each call, because Reload and SetInitSkillNodes put another brain in
    // place, and a reference kept from before them would not be the player's brain.
    static BrainNode& Brain() { return *Player::I().Brains.at(0); }

    static Nodes Below(SkillNode& head, bool withHead)
    {
        // The walk is over before the list is returned, and the list holds the nodes by Ref, so a
        // caller can take the tree apart while going through it.
        Nodes nodes;
        SkillNodeEx::ForeachNodeFromParent(
            head, [&](SkillNode& node) { nodes.emplace_back(node); }, withHead);
        return nodes;
    }

    // Flattens the values of a node into plain numbers, so that one == compares two nodes. The
    // slot count and the connect type come first, then the properties in their listed order; a
    // differing number of properties makes the lists unequal too.
    static std::vector<float> ValuesOf(const SkillNode& node)
    {
        std::vector<float> values{static_cast<float>(node.MaxChildNodeCount), static_cast<float>(node.BackConnectType)};
        for (const SkillNodeProperty& property : node.ListProperty())
            values.push_back(property.value);
        return values;
    }

    // Leaves the battle and continues from the run save, after `spoil` has had its way with it.
    static void Reload(const std::function<void(GameSaveData&)>& spoil)
    {
        // The save is recorded while the player still stands, and the player is dropped before the
        // recovery, so whatever comes back can only come from the save. FindDefect must still find
        // nothing after `spoil`: the callers are after saves that pass that check and yet do not
        // fit. A failed ASSERT leaves this function only, not the test that called it.
        GameSaveData::RecordPlayer(Player::I());
        spoil(*GameSaveData::GetData());
        ASSERT_FALSE(GameSaveData::GetData()->FindDefect());
        EventHub::I().NotifyManuallyStopBattle();
        Player::SetPlayer(nullptr);
        GameSaveData::RecoverToPlayer();
    }

    // Every organ is in exactly one place, and every link is known at both ends.
    static void ExpectSound()
    {
        const Player& player = Player::I();
        // An organ can be below the brain, alone in the inventory, or in a detached component. The
        // brain itself is left out, as AllSkillNodes does not hold it. A lone organ must have no
        // children, since a head with children belongs in the component inventory.
        Nodes placed = Below(Brain(), false);
        for (const Ref<SkillNode>& single : player.SkillNodeInventory) {
            ASSERT_EQ(single->CurChildCount(), 0);
            placed.push_back(single);
        }
        for (const Ref<SkillNode>& head : player.SkillNodeComponentInventory)
            std::ranges::copy(Below(*head, true), std::back_inserter(placed));
        // Compared by serial and in any order. A lost organ makes the list too short and a doubled
        // one too long; if both happen at once the lengths agree, but the serials do not.
        ASSERT_TRUE(std::ranges::is_permutation(placed, player.AllSkillNodes, {}, &Ref<SkillNode>::Serial,
                                                &Ref<SkillNode>::Serial));

        for (const Ref<SkillNode>& node : placed) {
            // The flag and the depth are stored in each node, so they are held against the links.
            // When a subtree moves, both must be renewed down to its last node: below a parent at
            // depth 2, a node still marked 5 fails here.
            ASSERT_EQ(node->IsConnectWithBrain(), SkillNodeEx::GetBrain(*node) != nullptr);
            if (node->IsConnectWithBrain()) {
                ASSERT_EQ(node->DeepFormBrain, node->ParentNode()->DeepFormBrain + 1);
            }
            // Free slots are checked as well, since ChildNodes holds an EmptyNode there which has
            // a parent of its own.
            for (const Ref<SkillNode>& slot : node->ChildNodes)
                ASSERT_EQ(slot->ParentNode(), node.Get());
        }
    }

    SkillNodeManager& edits = SkillNodeManager::I();
};

TEST_F(GraphEdit, EveryRowIsRebuiltAlikeFromItsSeed)
{
    Player::I().PlayerGameData.Difficulty = Difficulty::Five;
    DRandom generator(7);
    for (const auto& [id, row] : CsvManager::I().CsvSkillNodesDic) {
        // The first node draws on a generator that runs on from row to row, while the second gets
        // only the seed and the level count that the first one kept. A value rolled from anything
        // else would differ between them. The UIDs must differ, because the second is a node of
        // its own.
        const Ref<SkillNode> first = SkillNodeFactory::I().CreateNode(id, generator, 3);
        const Ref<SkillNode> again = SkillNodeFactory::I().CreateNode(id, first->RandomSeed, first->LevelCount);
        EXPECT_EQ(ValuesOf(*first), ValuesOf(*again)) << id;
        EXPECT_NE(first->UID, again->UID);
    }
}

TEST_F(GraphEdit, ASavedGraphComesBackWithTheSameValuesInTheSameSlots)
{
    const auto describe = [] {
        std::vector<std::tuple<int32_t, int32_t, int32_t, std::vector<float>>> nodes;
        // The heads are left out, since each entry is placed by its index among its parent's
        // slots. At least one detached component has to exist, or `at` throws.
        for (SkillNode* head : {static_cast<SkillNode*>(&Brain()), Player::I().SkillNodeComponentInventory.at(0).Get()})
            for (const Ref<SkillNode>& node : Below(*head, false))
                nodes.emplace_back(node->ID, IndexOf(node->ParentNode()->ChildNodes, node), node->LastWaveDamageSum,
                                   ValuesOf(*node));
        return nodes;
    };
    SkillNode& spitter = Equip({"forked_spine", "spitter"});
    SkillNode& spine = *spitter.ParentNode();
    Chain(spitter, {"touch_nerve", "tar_belly"});
    // A slot given by number shows that the save keeps the position and not just the order of the
    // children. The claw grown next stays loose, so the inventory of single organs is covered too.
    ASSERT_EQ(edits.ConnectFromInventory(Player::I(), spine, Grow("pup"), 2), ConnectCheck::Success);
    Grow("claw");
    spitter.LastWaveDamageSum = 77;

    const auto before = describe();
    // `spitter` and `spine` belong to the player that is dropped here, so from now on everything
    // is looked up again.
    Reload([](GameSaveData&) {});
    EXPECT_EQ(describe(), before);
    EXPECT_EQ(Player::I().SkillNodeInventory.size(), 1U);
    ExpectSound();
}

TEST_F(GraphEdit, ASaveThatNoLongerFitsLosesOnlyTheUnknownOrgan)
{
    Equip({"forked_spine", "spitter", "touch_nerve", "claw", "raw_nerve", "jaw"});
    const size_t owned = Player::I().AllSkillNodes.size();
    Reload([](GameSaveData& run) {
        const auto below = [](SkillNodeSaveData& node) -> SkillNodeSaveData& { return *node.Children->at(0); };
        // The chain under the brain is forked_spine, spitter, touch_nerve, claw, raw_nerve, jaw.
        // The claw gets an ID that no row has, and the nerve is moved to index 3 of the spitter.
        // The reference to the nerve is taken first, because the assignment replaces the list it
        // was reached through.
        SkillNodeSaveData& spitter = below(below(*run.BrainDatas[0]));
        SkillNodeSaveData& nerve = below(spitter);
        below(nerve).ID = 987654;
        spitter.Children = {nullptr, nullptr, nullptr, Ref(nerve)}; // no such slot
    });
    const Player& player = Player::I();
    // Only the claw is gone. The forked_spine and the spitter stay below the brain, the
    // touch_nerve has lost both its slot and its child and becomes a single organ, and the
    // raw_nerve, still holding the jaw, becomes a component.
    EXPECT_EQ(player.AllSkillNodes.size(), owned - 1);
    EXPECT_EQ(Below(Brain(), false).size(), 2U);
    EXPECT_EQ(player.SkillNodeInventory.at(0)->Row().desc, "touch_nerve");
    EXPECT_EQ(player.SkillNodeComponentInventory.at(0)->Row().desc, "raw_nerve");
    ExpectSound();
}

// On the hardest difficulties the types that a node takes are rolled, and a new run's chain can be refused.
TEST_F(GraphEdit, AStartingChainThatIsRefusedIsKeptInTheInventory)
{
    Player& player = Player::I();
    EventHub::I().NotifyManuallyStopBattle();
    // The change goes into the table row and not into the brain, so the brain made by
    // SetInitSkillNodes obeys it as well. It has to come before the clearing, since Brain() needs
    // a brain to find the row.
    const_cast<CsvSkillNode&>(Brain().Row()).fixed_connect_type = {SkillNodeIndex::Summon};
    player.Brains.clear();
    player.AllSkillNodes.clear();
    player.SkillNodeInventory.clear();
    player.SkillNodeComponentInventory.clear();

    player.SetInitSkillNodes();
    EXPECT_EQ(Brain().CurChildCount(), 0);
    ASSERT_EQ(player.SkillNodeComponentInventory.size(), 1U);
    EXPECT_GT(player.AllSkillNodes.size(), 1U);
    // The count includes the head, so the refused chain is still in one piece and nothing was made
    // besides it.
    EXPECT_EQ(SkillNodeEx::ChildNodeCount(*player.SkillNodeComponentInventory[0], true), SizeOf(player.AllSkillNodes));
    ExpectSound();
}

TEST_F(GraphEdit, RefusalsComeInTheirOrder)
{
    SkillNode& nerve = Equip({"steady_spine", "spitter", "touch_nerve"});
    SkillNode& spitter = *nerve.ParentNode();
    SkillNode& spine = *spitter.ParentNode();
    using enum ConnectCheck;
    // Slot 0 of the spine is taken by the spitter, so this call has two reasons to be refused, and
    // being the same node is reported ahead of the occupied slot.
    EXPECT_EQ(SkillNodeEx::CanConnect(spine, spine, 0, false), ConnectToSelf);
    EXPECT_EQ(SkillNodeEx::CanConnect(spine, spitter, 1, false), AlreadyConnected);
    EXPECT_EQ(SkillNodeEx::CanConnect(spine, Grow("claw"), 0, false), ChildExisted);
    EXPECT_EQ(SkillNodeEx::CanConnect(spine, Grow("raw_nerve"), 1, false), SameNodeType);
    // The nerve hangs below the spitter, so taking the spitter as a child would close a loop.
    EXPECT_EQ(SkillNodeEx::CanConnect(nerve, spitter, 0, true), RingConnection);
    EXPECT_EQ(SkillNodeEx::CanConnect(spine, Grow("venom_sac"), 1, false), ErrorInterface);
    EXPECT_EQ(SkillNodeEx::CanConnect(spine, Grow("claw"), 99, false), ErrorInterface);
}

TEST_F(GraphEdit, RandomEditsLoseAndDoubleNothing)
{
    Player& player = Player::I();
    DRandom dice(11);
    // The upper bound of Next is left out of the draw, so the result is a valid index. An empty
    // list gives null and costs no draw.
    const auto pick = [&](const auto& list) { return list.empty() ? nullptr : list[dice.Next(0, SizeOf(list))].Get(); };
    const std::vector<const CsvSkillNode*> rows = CsvManager::I().CsvSkillNodesDic.Values();

    int largest = 0;
    std::string refusal;
    // The asserts in ExpectSound only leave that function, so the loop has to look for a fatal
    // failure itself and stop at the first broken state.
    for (int step = 0; step < 4000 && !HasFatalFailure(); ++step) {
        // Recycling uses organs up, so one is added per step while fewer than 40 are owned. The
        // step serves as the seed, which makes a failing run repeatable.
        if (player.AllSkillNodes.size() < 40)
            edits.GetNewSkillNode(player, *SkillNodeFactory::I().CreateNode(*rows[dice.Next(1, SizeOf(rows))], step, 1),
                                  false);
        const Nodes connected = Below(Brain(), false);
        std::vector<Ref<EmptyNode>> slots;
        // The brain is included here, unlike in `connected`, because its free slots can be
        // attached to although it cannot be moved itself.
        for (const Ref<SkillNode>& node : Below(Brain(), true))
            std::ranges::copy(SkillNodeEx::GetSkillNodeType<EmptyNode>(node->ChildNodes), std::back_inserter(slots));
        // Both come from one list, so `b` is null only when `a` is, and the branches below need to
        // test only `a`. They may be the same node, or one may lie below the other; such edits
        // must leave the graph sound too.
        SkillNode* a = pick(connected);
        SkillNode* b = pick(connected);
        SkillNode* single = pick(player.SkillNodeInventory);
        SkillNode* head = pick(player.SkillNodeComponentInventory);
        EmptyNode* slot = pick(slots);
        const bool whole = dice.Next(0, 2) == 0;
        largest = std::max(largest, SizeOf(connected));

        // Numbers 13 to 39, or 27 draws in 40, attach something, so the tree tends to grow. A
        // branch whose nodes are not there is passed over for a later one: with nothing below the
        // brain, a 0 falls through to attaching a component or a single organ. Results are
        // ignored, since a refused edit has to leave everything sound as well.
        const int edit = dice.Next(0, 40);
        if (edit == 0 && a)
            edits.DisconnectSkillNode(player, *a, whole);
        else if (edit == 1 && a)
            edits.RecycleConnectedSkillNode(player, *a, whole);
        else if (edit == 2 && head && whole)
            edits.SplitNodeComponent(player, *head);
        else if (edit == 2 && head)
            edits.RecycleSkillNodeInComponentInventory(player, *head);
        else if (edit == 3 && a && single)
            edits.ReplaceSkillNodeFromInventoryNode(player, *single, *a, refusal);
        else if (edit == 4 && a && head)
            edits.ReplaceSkillNodeFromInventoryComponentSet(player, *head, *a, refusal);
        else if (edit <= 7 && a)
            edits.ReplaceSkillNodeFromMapSkillNode(player, *a, *b, refusal);
        else if (edit <= 10 && a)
            edits.ReplaceSkillNodeFromMapNodeComponent(player, *a, *b, refusal);
        else if (edit == 11 && a && slot)
            edits.ChangeConnectFromMapSkillNodeToSlot(player, *a, *slot);
        else if (edit == 12 && a && slot)
            edits.ChangeConnectFromMapNodeComponentToSlot(player, *a, *slot);
        else if (edit <= 20 && head && slot)
            edits.ConnectFromComponentInventory(player, *slot->ParentNode(), *head, slot->ChildIndex);
        else if (single && slot)
            edits.ConnectFromInventory(player, *slot->ParentNode(), *single, slot->ChildIndex);
        ExpectSound();
    }
    // Without a tree of some size the checks above would have had little to look at.
    EXPECT_GT(largest, 15);
}

TEST_F(GraphEdit, AnOverloadedBrainStopsUntilItIsRelieved)
{
    SkillNode* last = &Equip({"steady_spine", "spitter"});
    // A capacity equal to the limit is still allowed, so the loop goes on until it is exceeded.
    // The pair added last is then the one that tipped it, and cutting at that pair's touch_nerve
    // brings the brain back within its limit.
    while (SkillNodeEx::ChildNodeCapacity(Brain(), false) <= Player::I().GetBrainNodeLimit(Brain()))
        last = &Chain(*last, {"touch_nerve", "spitter"});
    EXPECT_EQ(Brain().UnEffectReason, BrainUnEffectReason::BrainNodeCapacityLimit);
    EXPECT_FALSE(Brain().Effecting);

    edits.DisconnectSkillNode(Player::I(), *last->ParentNode(), true);
    EXPECT_EQ(Brain().UnEffectReason, BrainUnEffectReason::NormalEffect);
}

TEST_F(GraphEdit, LinksKeepWhatDependsOnThemUpToDate)
{
    SkillNode& pup = Equip({"steady_spine", "pup"});
    SkillNode& spine = *pup.ParentNode();
    // The cut is made at the spine, not at the pup, so the loss of the brain has to reach the
    // nodes further down. The spine keeps the pup and is therefore found in the component
    // inventory afterwards.
    edits.DisconnectSkillNode(Player::I(), spine, false);
    EXPECT_FALSE(pup.As<SummonEffectNode>()->SummonActorData);
    edits.ConnectFromComponentInventory(Player::I(), Brain(), spine, 0);
    EXPECT_TRUE(pup.As<SummonEffectNode>()->SummonActorData);

    // Areas below a swelling intestine grow, and stop growing only for the one taken off it.
    const Ref<SkillNode> intestine = SkillNodeFactory::I().CreateNode(353, 1, 1);
    ASSERT_GT(intestine->MaxChildNodeCount, 1);
    auto& venom = *Grow("venom_sac").As<BuffEffectNode>();
    auto& tar = *Grow("tar_belly").As<BuffEffectNode>();
    ASSERT_EQ(edits.ConnectFromInventory(Player::I(), *intestine, venom, 0), ConnectCheck::Success);
    ASSERT_EQ(edits.ConnectFromInventory(Player::I(), *intestine, tar, 1), ConnectCheck::Success);
    EXPECT_EQ(venom.ScaleType, EnumDynamicScaleType::ChangeBig);
    edits.DisconnectSkillNode(Player::I(), venom, false);
    EXPECT_EQ(venom.ScaleType, EnumDynamicScaleType::None);
    EXPECT_EQ(tar.ScaleType, EnumDynamicScaleType::ChangeBig);
}

TEST_F(GraphEdit, TheLayoutCentresEachParentOverItsSlots)
{
    SkillNode& spine = *Equip({"steady_spine", "spitter"}).ParentNode();
    const auto rows = SkillNodeEx::CalculateSkillMap(spine);
    // There are three rows although the spitter has no child, because free slots are laid out too.
    // The two slots of the spine lie one unit apart around its 0, at -0.5 and 0.5, and the slot of
    // the spitter is centred on the spitter's own -0.5.
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0][0].x, 0);
    EXPECT_EQ(rows[1][0].x, -0.5f);
    EXPECT_EQ(rows[1][1].x, 0.5f);
    EXPECT_EQ(rows[2][0].x, -0.5f);
}

TEST_F(GraphEdit, ATreeShowsItsWorthWithOneBonusButIsPaidOrganByOrgan)
{
    Player& player = Player::I();
    SkillNode& spine = *Equip({"steady_spine", "spitter"}).ParentNode();
    Chain(spine, {"spitter"});
    // The sums below hold only if all three organs are of this rarity, worth 30 each.
    for (const Ref<SkillNode>& node : Below(spine, true))
        ASSERT_EQ(node->Row().quality, SkillNodeRarity::Low) << node->Row().desc;

    player.ExRecycleCellNummAddScale = 0.15f;
    EXPECT_EQ(SkillNodeEx::RecycleCellNum(spine, player, true), 103); // 90 * 1.15, truncated once
    EXPECT_EQ(SkillNodeEx::RecycleCellNum(spine, player, false), 34);
    const int32_t before = player.Cell;
    edits.RecycleConnectedSkillNode(player, spine, true);
    // Each organ is paid as 30 * 1.15 = 34.5, truncated to 34, which makes 102 in all, one less
    // than the 103 shown for the tree.
    EXPECT_EQ(player.Cell - before, 3 * 34);
    EXPECT_EQ(Brain().CurChildCount(), 0);
    ExpectSound();
}

TEST_F(GraphEdit, EveryRepeatedOrganTakesExtraCapacity)
{
    Player& player = Player::I();
    SkillNode& spitter = Equip({"steady_spine", "spitter"});
    // Measures the same tree with an addition of 0 and of 2, so that the difference is owed to
    // repetition alone.
    const auto extra = [&] {
        player.SameNodeCapacityAdd = 0;
        const int32_t plain = SkillNodeEx::ChildNodeCapacity(Brain(), false);
        player.SameNodeCapacityAdd = 2;
        return SkillNodeEx::ChildNodeCapacity(Brain(), false) - plain;
    };
    EXPECT_EQ(extra(), 0);
    Chain(*spitter.ParentNode(), {"spitter"});
    // Two spitters cost 2 * 2 = 4, so the first of a repeated kind pays as well as the second. A
    // third makes it 6, while the lone touch_nerve adds nothing.
    EXPECT_EQ(extra(), 4);
    Chain(spitter, {"touch_nerve", "spitter"});
    EXPECT_EQ(extra(), 6);
}

TEST_F(GraphEdit, ABrainStaysOffWhileAnyReasonRemains)
{
    Equip({"steady_spine", "spitter"});
    BrainNode& brain = Brain();
    using enum BrainUnEffectReason;
    SkillNodeEx::LoseEffectBrainLink(&brain, BrainNodeCapacityLimit);
    // A reason given twice is kept once, so a single EffectBrainLink is enough to lift it.
    SkillNodeEx::LoseEffectBrainLink(&brain, BrainNodeCapacityLimit);
    SkillNodeEx::LoseEffectBrainLink(&brain, OnlyMaxNodeBrainCanEffect);
    EXPECT_EQ(brain.UnEffectReasons.size(), 2U);
    EXPECT_FALSE(brain.Effecting);

    SkillNodeEx::EffectBrainLink(&brain, BrainNodeCapacityLimit);
    EXPECT_EQ(brain.UnEffectReason, OnlyMaxNodeBrainCanEffect);
    SkillNodeEx::EffectBrainLink(&brain, OnlyMaxNodeBrainCanEffect);
    EXPECT_EQ(brain.UnEffectReason, NormalEffect);
    EXPECT_FALSE(brain.Effecting); // until the next battle starts
}

// A stand-in for a node that keeps time; `during` runs inside its next step.
class Ticker final : public Object, public IUpdateNode {
public:
    void UpDate(float) override
    {
        ++steps;
        // `during` is emptied before it is called, so it runs in one step only and may be set
        // again for a later one.
        if (during)
            std::exchange(during, {})();
    }
    void ClearCount() override {}

    int steps = 0;
    std::function<void()> during;
};

TEST_F(GraphEdit, NodesThatStartOrStopDuringTheTimingWalkAreSteppedOncePerFrame)
{
    SkillNodesTimeManager& timing = SkillNodesTimeManager::I();
    const Ref<Ticker> first = Make<Ticker>();
    const Ref<Ticker> second = Make<Ticker>();
    const Ref<Ticker> passing = Make<Ticker>();
    timing.AddSkillNodeWithUpDate(*first);
    timing.AddSkillNodeWithUpDate(*second);

    // The second stops and starts again, and another starts and stops, all inside the first one's step.
    first->during = [&] {
        timing.RemoveSkillNodeWithUpDate(*second);
        timing.AddSkillNodeWithUpDate(*second);
        timing.AddSkillNodeWithUpDate(*passing);
        timing.RemoveSkillNodeWithUpDate(*passing);
    };
    timing.OnUpdate(0.01f);
    timing.OnUpdate(0.01f);
    // One step for each of the two frames: stopping and starting again within the walk neither
    // skips the second nor steps it twice. `passing` was gone again before its turn.
    EXPECT_EQ(second->steps, 2);
    EXPECT_EQ(passing->steps, 0);

    // One that stops during the walk still has its step of that frame, and no more.
    first->during = [&] { timing.RemoveSkillNodeWithUpDate(*second); };
    timing.OnUpdate(0.01f);
    timing.OnUpdate(0.01f);
    EXPECT_EQ(second->steps, 3);
    // The manager outlives the test, and the first ticker is the only one it still has.
    timing.RemoveSkillNodeWithUpDate(*first);
}

TEST(Countdown, KeepsItsProgressWhenTheSpeedChangesAndStandsWhileItIsNegative)
{
    Countdown countdown;
    // Count is the time left. After 0.75 of an interval of 1 there is 0.25 left, and a negative
    // interval leaves that alone even over 10 seconds. Changing to an interval of 0.5 keeps the
    // share and not the time, so 0.25 becomes 0.125. The step of 0.4 then runs past the end, and
    // Count starts again at the full 0.5 without carrying the excess over. The compared values are
    // exact in binary, hence the plain equality.
    countdown.Restart(1);
    EXPECT_FALSE(countdown.Advance(1, 0.75f));
    EXPECT_FALSE(countdown.Advance(-2, 10));
    EXPECT_FALSE(countdown.Advance(0.5f, 0));
    EXPECT_EQ(countdown.Count, 0.125f);
    EXPECT_TRUE(countdown.Advance(0.5f, 0.4f));
    EXPECT_EQ(countdown.Count, 0.5f);
}

} // namespace
} // namespace Velmora
