/*
 * Handles node offers, their rerolls and the shop. An owed choice goes out as an event from
 * ProvideSkillNodeRewardRemainds, comes back through a Select method, and leads to the next offer
 * until none is owed. A purchase checks the limit, pays, is recorded on the player and then takes
 * effect by its type. The part that changes the actor sits in ApplyToActor, so that
 * RecoverPurchase can repeat it for a continued run.
 */
#include "progress/PlayerManager.h"

#include "actors/ActorManager.h"
#include "data/CsvManager.h"
#include "data/rows/LootRows.h"
#include "data/rows/NodeRows.h"
#include "data/rows/WeightRows.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeFactory.h"
#include "nodegraph/SkillNodeManager.h"
#include "progress/CellMath.h"
#include "progress/Player.h"
#include "progress/RandomManager.h"
#include "progress/achievements/AchievementManager.h"
#include "shell/EventHub.h"

namespace Velmora {

namespace {

const CsvBattlePurchase& PurchaseRow(int32_t id)
{
    const CsvBattlePurchase* row = CsvManager::I().GetCsvBattlePurchase(id);
    // Callers use the reference without a test, so an unknown id must end here.
    if (!row)
        Fail("there is no purchase {}", id);
    return *row;
}

// The part of a purchase that changes the actor, and so has to be repeated when a run is continued.
void ApplyToActor(Player& p, const CsvBattlePurchase& row)
{
    switch (row.PurchaseType()) {
    case PurchaseType::ExtraMaxHp: ActorManager::I().ActorAddMaxHP(p, 1, true); break;
    case PurchaseType::MoveSpeedIncrease:
    case PurchaseType::MoveSpeedAndDamegeEfficiencyIncrease:
    case PurchaseType::EndlessMoveSpeedIncrease:
    case PurchaseType::EndLessMoveSpeedAndDamegeEfficiencyIncrease:
        // Purchases add up instead of compounding: with values in ten-thousandths, two of 500 make
        // 0.05 + 0.05 = 0.1.
        p.ExtraSpeedAddScale += static_cast<float>(row.value) / FullRate;
        break;
    default: break;
    }
}

void GiveNewBrain(Player& p)
{
    std::vector<int32_t> ids;
    for (const auto& [id, row] : CsvManager::I().CsvSkillNodesDic)
        if (row->node_big_type == SkillBigNodeType::Brain)
            ids.push_back(id);

    // The choice and the creation draw from the same DRandom, so swapping them or adding a draw
    // can change what a given seed yields.
    const int32_t id = ids.at(p.DRandom.Next(0, SizeOf(ids)));
    const Ref<BrainNode> brain = SkillNodeFactory::I().CreateNode<BrainNode>(id, p.DRandom, p.CurLevelCount);
    p.Brains.push_back(brain);
    EventHub::I().NotifyOnGetNewBrain(*brain);
}

int32_t SumOfPurchases(PurchaseType regular, PurchaseType endless)
{
    return SaturatingAdd(Player::I().GetPurchasedValue(regular), Player::I().GetPurchasedValue(endless));
}

} // namespace

void PlayerManager::ProvideSkillNodeRewardRemainds()
{
    Player& me = Player::I();
    RandomManager& rolls = RandomManager::I();
    const Nodes nodes = rolls.GetRandomSkillNode(me, rolls.GetLevelUpSkillNodeNum(), 0);
    if (me.PassLevelSkillNodeSelectChance > 0)
        EventHub::I().NotifyReceivePassLevelReward(nodes);
    else if (me.LevelUpSkillNodeSelectChance > 0)
        EventHub::I().NotifyReceiveLevelUpReward(nodes);
}

int32_t PlayerManager::RerollCost() const
{
    const Player& me = Player::I();
    // A fixed cost replaces the base, the difficulty surcharge and the scale alike.
    if (me.FixedRollCost > 0)
        return me.FixedRollCost;
    const int32_t base = Require(CsvManager::I().GetCsvWeightLevelRelated(me.CurLevelCount)).reroll_cost;
    // The surcharge joins the base before scaling: base 20, surcharge 10 and scale 0.5 cost 1.5 *
    // 30 = 45.
    return ScaleCells(1 + me.RerollAddScale, SaturatingAdd(base, me.GetCurLevelDifficutyRollCostAdd()));
}

bool PlayerManager::Reroll(int32_t count, Nodes& nodes, std::string& reason)
{
    Player& me = Player::I();
    // Both outputs are cleared before payment, so a refused reroll leaves the caller no old nodes,
    // just the reason.
    nodes.clear();
    reason.clear();
    if (!CostCell(me, RerollCost())) {
        reason = LackOfCell;
        return false;
    }
    nodes = RandomManager::I().GetRandomSkillNode(me, count, me.RefreshRarity);
    return true;
}

bool PlayerManager::RerollLevelUpReward(Nodes& nodes, std::string& reason)
{
    return Reroll(RandomManager::I().GetLevelUpSkillNodeNum(), nodes, reason);
}

bool PlayerManager::RerollPassLevelReward(Nodes& nodes, std::string& reason)
{
    return RerollLevelUpReward(nodes, reason);
}

bool PlayerManager::RerollPurchaseSkillNode(Nodes& nodes, std::string& reason)
{
    return Reroll(RandomManager::I().GetPurchaseSkillNodeNum(), nodes, reason);
}

void PlayerManager::SelectOwedReward(int32_t& chances, SkillNode& node)
{
    if (chances <= 0)
        return;
    // Lowered before the next offer, which reads the counters. With one pass-level and two
    // level-up choices owed, taking the first brings up a level-up offer, taking that brings up
    // another, and the third selection ends it.
    --chances;
    SkillNodeManager::I().GetNewSkillNode(Player::I(), node, true);
    ProvideSkillNodeRewardRemainds();
}

void PlayerManager::SelectLevelUpReward(SkillNode& node)
{
    SelectOwedReward(Player::I().LevelUpSkillNodeSelectChance, node);
}

void PlayerManager::SelectPassLevelReward(SkillNode& node)
{
    SelectOwedReward(Player::I().PassLevelSkillNodeSelectChance, node);
}

void PlayerManager::SelectPurchaseSkillNode(SkillNode& node)
{
    // No counter here, since this choice was paid for in PurchaseInShop.
    SkillNodeManager::I().GetNewSkillNode(Player::I(), node, true);
}

int32_t PlayerManager::GetPurchaseCost(const Player& p, int32_t id) const
{
    const CsvBattlePurchase& row = PurchaseRow(id);
    // The price depends on how many were bought before, so it must be taken before the purchase is
    // recorded.
    const int32_t cost = row.CostOnCount(p.GetPurchasedCount(id));
    if (row.PurchaseType() != PurchaseType::SkillNodeReward)
        return cost;
    const int64_t discount = p.GetPurchasedValue(PurchaseType::SkillNodeRewardCostReduce);
    return ScaleCells(RateFactor(-discount), cost);
}

bool PlayerManager::PurchaseInShop(Player& p, int32_t id, std::string& reason)
{
    const CsvBattlePurchase& row = PurchaseRow(id);
    reason.clear();
    // The limit is tested before CostCell, because CostCell takes the cells at once and a refusal
    // must cost nothing.
    if (p.GetPurchasedCount(id) >= row.MaxCount())
        reason = MaxCount;
    else if (!CostCell(p, GetPurchaseCost(p, id)))
        reason = LackOfCell;
    if (!reason.empty())
        return false;

    EventHub& hub = EventHub::I();
    RandomManager& rolls = RandomManager::I();
    // Recorded first, so that the listeners and the node roll below find the purchase already
    // made.
    p.PurchaseInShop(id);
    hub.NotifyPurchasedContent(id);
    switch (row.PurchaseType()) {
    case PurchaseType::SkillNodeReward:
        hub.NotifyPurchaseSkillNodeSelection(rolls.GetRandomSkillNode(p, rolls.GetPurchaseSkillNodeNum(), 0));
        break;
    case PurchaseType::NewBrain: GiveNewBrain(p); break;
    case PurchaseType::BrainNodeIncrease: hub.NotifyOnBrainCapacityAdd(); break;
    default: ApplyToActor(p, row); break;
    }
    AchievementManager::I().CheckOnBattlePurchase(id);
    return true;
}

void PlayerManager::RecoverPurchase(Player& p, const OrderedMap<int32_t, int32_t>& data)
{
    // Repeats the effect on the actor without payment or record. An entry with count 2 is applied
    // twice, and running this again on the same actor would add the speed bonuses once more.
    for (const auto& [id, count] : data)
        for (int32_t i = 0; i < count; ++i)
            ApplyToActor(p, PurchaseRow(id));
}

int32_t PlayerManager::GetPurchasedDamageIncrease() const
{
    return SumOfPurchases(PurchaseType::SkillNodeDamageIncrease, PurchaseType::EndlessSkillNodeDamageIncrease);
}

int32_t PlayerManager::GetPurchasedCritDamageIncrease() const
{
    return SumOfPurchases(PurchaseType::CritDamageScaleIncrease, PurchaseType::EndlessCritDamageScaleIncrease);
}

int32_t PlayerManager::GetPurchasedMoveSpeedIncrease() const
{
    // Purchases that raise both speed and damage efficiency count here as well: 500 regular, 300
    // endless and 200 combined give 1000.
    return SaturatingAdd(SumOfPurchases(PurchaseType::MoveSpeedIncrease, PurchaseType::EndlessMoveSpeedIncrease),
                         GetPurchaseDamageEfficiencyIncrease());
}

int32_t PlayerManager::GetPurchaseDamageEfficiencyIncrease() const
{
    return SumOfPurchases(PurchaseType::MoveSpeedAndDamegeEfficiencyIncrease,
                          PurchaseType::EndLessMoveSpeedAndDamegeEfficiencyIncrease);
}

} // namespace Velmora
