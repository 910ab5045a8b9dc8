/*
 * Carries out the plans for the time between levels, by touches on the workshop, the offer and the
 * shop. Bench turns a Planner graft into page turns and a drag, while BuySomething weighs each
 * line of the shop by Appetite against its cost. After a touch that should change the game, the
 * player's state is compared with what was expected and the bot fails if nothing came of it.
 * Without those checks, loops that ask again for the next step could repeat a refused one for
 * ever.
 */
#include "drive/game/bot/Errands.h"

#include "data/CsvManager.h"
#include "data/rows/LootRows.h"
#include "drive/NodePath.h"
#include "drive/Session.h"
#include "drive/game/bot/Hand.h"
#include "drive/game/bot/Planner.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeEx.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "screens/lobby/PurchaseContentUnit.h"
#include "ui/UIManager.h"
#include "ui/icons/BrainPageIcon.h"
#include "ui/info/SkillNodeInfoUnit.h"
#include "workshop/editor/UISkillWorkshop.h"

namespace Drive {

using namespace Velmora;

namespace {

// Looks beneath the top screen alone, so the screen in question must be on top when this is
// called.
template <class Widget>
std::vector<Ref<Widget>> WidgetsOnTop()
{
    return Require(UIManager::I().TopUI()).Owner().GetAllInChildren<Widget>(false);
}

// The workshop, as the bot handles it.
class Bench {
public:
    Bench(Session& session, Hand& hand)
        : m_session(session), m_hand(hand), m_screen(Require(UIManager::I().GetUIContent<UISkillWorkshop>()))
    {
    }

    void Apply(const Planner::Graft& graft)
    {
        // The right brain must be showing before its slots and icons can be looked up.
        ShowBrain(graft.brain);
        SkillNode& occupant = *graft.parent->ChildNodes[graft.slot];
        // A free place is found by its slot widget, a taken one by the icon of the organ in it.
        SceneObject& target = SkillNodeEx::IsEmpty(&occupant)
                                  ? Require(m_screen.SlotOf(graft.parent, graft.slot)).Owner()
                                  : Require(m_screen.IconOf(&occupant)).Owner();
        // The target is brought into view before the drag. FindInBag runs after that and may still
        // turn the bag's pages.
        Reveal(target);
        m_hand.Drag(FindInBag(*graft.organ), target);
        // The graph itself tells whether the drop was accepted, not the picture on the screen.
        if (graft.organ->ParentNode() != graft.parent)
            Fail("{} was dropped on its place, and is not connected", graft.organ->ToString());
        DismissTutorial();
    }

    void RecycleLoose(const SkillNode& organ) { Recycle(FindInBag(organ)); }

    // Talents and ganglia can make a brain's load differ from the plan.
    void Lighten(int index)
    {
        BrainNode& brain = *Player::I().Brains[index];
        // The game's own verdict is asked again after each organ taken off, so no more is recycled
        // than needed.
        while (ListContains(brain.UnEffectReasons, BrainUnEffectReason::BrainNodeCapacityLimit)) {
            SkillNode* leaf = &brain;
            // Follows the last child down to an end of the tree, so that taking it off leaves no
            // organ cut from the brain.
            while (leaf->CurChildCount() > 0)
                leaf = leaf->Children().back();
            ShowBrain(index);
            SceneObject& icon = Require(m_screen.IconOf(leaf)).Owner();
            Reveal(icon);
            Recycle(icon);
        }
    }

    void DismissTutorial()
    {
        // A step lets a tutorial that was just set off appear. Several may follow one another,
        // hence the loop.
        m_session.Step();
        while (FindNode("UITutorial"))
            m_hand.Tap("UITutorial/MobileReturn");
    }

private:
    void ShowBrain(int index)
    {
        // Relies on the page icons coming in the order of the player's brains; at() throws if
        // there is no such page.
        if (m_screen.SkillIndex != index)
            m_hand.Tap(WidgetsOnTop<BrainPageIcon>().at(index)->Owner());
    }

    void Reveal(SceneObject& widget)
    {
        m_hand.Reveal(widget, Require(FindNode("UISkillWorkshop/WorkshopAreaViewTrans")),
                      Require(FindNode("UISkillWorkshop/MapDragLayer")));
    }

    SceneObject& FindInBag(const SkillNode& organ)
    {
        // The search below counts through single organs, so the bag must be showing that kind.
        if (m_screen.CurInventoryType != UISkillWorkshop::InventoryType::Single)
            m_hand.Tap("UISkillWorkshop/InventoryUnitBtn");
        const std::vector<Ref<SkillNode>>& bag = Player::I().SkillNodeInventory;
        // Compares addresses, so it finds this very organ and not one like it. If it is not in the
        // bag, no icon matches and the call fails at the end.
        const auto place = std::find(bag.begin(), bag.end(), &organ) - bag.begin();
        const int page = static_cast<int>(place / UISkillWorkshop::nodesPerPage);
        // The sign gives the direction: from page 1 to page 3, turns goes 2, 1, 0 with two taps to
        // the right; from 3 to 1 it goes up from -2 with two to the left.
        for (int turns = page - m_screen.NodePageIndex(); turns != 0; turns += turns > 0 ? -1 : 1)
            m_hand.Tap(turns > 0 ? "UISkillWorkshop/PageRightBtn" : "UISkillWorkshop/PageLeftBtn");
        for (const Ref<SkillNodeIcon>& icon : m_screen.mobileNodeIcons)
            if (icon->SkillNode == &organ)
                return icon->Owner();
        Fail("{} is not on its page of the bag", organ.ToString());
    }

    void Recycle(SceneObject& icon)
    {
        // The first tap selects the organ and the second recycles it; a smaller total proves that
        // it is gone.
        const size_t before = Player::I().AllSkillNodes.size();
        m_hand.Tap(icon);
        m_hand.Tap("UISkillWorkshop/MobileRecycleBtn");
        if (Player::I().AllSkillNodes.size() == before)
            Fail("the recycle button did nothing");
        DismissTutorial();
    }

    Session& m_session;
    Hand& m_hand;
    UISkillWorkshop& m_screen;
};

// In cells: the most that the bot thinks a purchase is worth.
float Appetite(PurchaseType type)
{
    using enum PurchaseType;
    // Room decides much of the value. While capacity is short, more organs are worth less and more
    // capacity is worth a lot. A value of 0 is never bought, since a bargain has to be above 0.
    const bool isFull = Planner::IsShortOfCapacity();
    switch (type) {
    case SkillNodeReward: return isFull ? 90 : 260;
    case NewBrain: return isFull && Planner::CanUseAnotherBrain() ? 1200 : 0;
    case BrainNodeIncrease: return isFull ? 500 : 0;
    case ExtraMaxHp:
    case SkillNodeDamageIncrease:
    case SkillNodeAtkSpeedIncrease:
    case EndlessSkillNodeDamageIncrease:
    case MoveSpeedAndDamegeEfficiencyIncrease: return 200;
    case MoveSpeedIncrease:
    case GainCellNumIncrease: return 120;
    default: return 60;
    }
}

} // namespace

void WorkInWorkshop(Session& session, Hand& hand)
{
    // Every graft adds worth, but a lightened brain may invite the same mistake again.
    constexpr int MostGrafts = 40;
    Bench bench(session, hand);
    // A tutorial may be in the way on arrival, before the first graft.
    bench.DismissTutorial();
    for (int grafts = 0; grafts < MostGrafts; ++grafts) {
        // Planned anew on each turn, because the last graft and any lightening have changed the
        // brains and the bag.
        const std::optional<Planner::Graft> graft = Planner::BestGraft();
        if (!graft)
            break;
        bench.Apply(*graft);
        bench.Lighten(graft->brain);
    }
    // Left until the grafts are done, so that organs which found a place are not recycled first.
    while (const SkillNode* organ = Planner::Surplus())
        bench.RecycleLoose(*organ);
    hand.Tap("UISkillWorkshop/MobileCloseBtn");
}

void TakeOffer(Session& session, Hand& hand)
{
    // There must be at least one panel, since std::ranges::max has no answer for an empty range.
    // Among equals the first is taken.
    const std::vector<Ref<SkillNodeInfoUnit>> panels = WidgetsOnTop<SkillNodeInfoUnit>();
    const Ref<SkillNodeInfoUnit> best = std::ranges::max(
        panels, {}, [](const Ref<SkillNodeInfoUnit>& panel) { return Planner::Desire(*panel->SkillNode); });
    hand.Tap(best->Owner());
    session.Step();
}

bool BuySomething(Hand& hand)
{
    const Player& player = Player::I();
    Ref<PurchaseContentUnit> best;
    float bestBargain = 0;
    for (const Ref<PurchaseContentUnit>& line : WidgetsOnTop<PurchaseContentUnit>()) {
        const CsvBattlePurchase& row = Require(CsvManager::I().GetCsvBattlePurchase(line->TID));
        const int32_t cost = PlayerManager::I().GetPurchaseCost(player, line->TID);
        // Value for each cell spent: 260 at a cost of 130 is a bargain of 2. A free purchase
        // counts as costing 1, which avoids a division by zero.
        const float bargain = Appetite(row.PurchaseType()) / static_cast<float>(std::max(cost, 1));
        // Lines that cannot be paid for or have reached their maximum are passed over, so the best
        // is one that can be bought now.
        if (cost <= player.Cell && player.GetPurchasedCount(line->TID) < row.MaxCount() && bargain > bestBargain) {
            best = line;
            bestBargain = bargain;
        }
    }
    // Small change is saved for the next visit.
    constexpr float LeastBargain = 0.5f;
    constexpr int32_t Plenty = 700;
    // A value of 200 at a cost of 450 is a bargain of 0.44: with 500 cells the bot leaves, with
    // 700 it buys.
    if (!best || (bestBargain < LeastBargain && player.Cell < Plenty)) {
        hand.Tap("UIShop/MobileReturn");
        return false;
    }
    // A tap on the selected line buys; one on another line selects it.
    const int32_t owned = player.GetPurchasedCount(best->TID);
    hand.Tap(best->Owner());
    if (player.GetPurchasedCount(best->TID) == owned)
        hand.Tap("UIShop/MobilePurchase");
    // Returning true makes the caller ask again, so a refusal has to fail here or the same line
    // would be tried without end.
    if (player.GetPurchasedCount(best->TID) == owned)
        Fail("purchase {} was refused", best->TID);
    return true;
}

} // namespace Drive
