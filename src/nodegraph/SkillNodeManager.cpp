/*
 * Moves organs between the player's lists and switches their effects on and off with the battle. A
 * node that is won and kept enters the lists and the inventory and raises a hub event; a recycled
 * one leaves AllSkillNodes and pays cells. The constructor hooks the level, battle and workshop
 * events, whose handlers clear the level lists or walk the trees below the brains. The Effecting
 * flag on a node keeps its starts and ends paired, however often such a walk is repeated.
 */
#include "nodegraph/SkillNodeManager.h"

#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "data/rows/NodeRows.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/NodeReports.h"
#include "nodegraph/SkillNodeFactory.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "progress/saves/GameData.h"
#include "shell/EventHub.h"

namespace Velmora {
namespace {

// Reusing the seed and level count makes the copy roll the same values as its model.
Ref<SkillNode> CopyOf(const SkillNode& node)
{
    return SkillNodeFactory::I().CreateNode(node.Row(), node.RandomSeed, node.LevelCount);
}

void ReportSilentBrain(const BrainNode& brain)
{
    // The names are looked up by the enum's number, so their order must follow
    // BrainUnEffectReason. With six entries, at() throws for a reason of 6 or more.
    static constexpr std::array Names{"NormalEffect",
                                      "DiffNodeConnecttLimitBrainEffect",
                                      "DiffOrganCountLimitBrainEffect",
                                      "OnlyMaxNodeBrainCanEffect",
                                      "HeartCountLimitBrainEffect",
                                      "BrainNodeCapacityLimit"};
    std::string text = fmt::format("brain abnormal uneffect ,count = {0}", brain.UnEffectReasons.size());
    for (const BrainUnEffectReason reason : brain.UnEffectReasons)
        text += fmt::format("\n{}", Names.at(static_cast<size_t>(reason)));
    NodeReports::SendOnce("brain_uneffect", text);
    Log::Info("{}", text);
}

} // namespace

SkillNodeManager::SkillNodeManager()
{
    EventHub& hub = EventHub::I();
    hub.OnBattleStarWithLevel += Handler(this, &SkillNodeManager::OnStartMapLevel);
    hub.OnBattleEndLogic += Handler(this, &SkillNodeManager::OnBattleEnd);
    hub.OnBattleStart += Handler(this, &SkillNodeManager::OnBattleStart);
    hub.OnWorkShopClose += Handler(this, &SkillNodeManager::OnWorkShopClose);
}

void SkillNodeManager::AddRemainedSkillNode(Player& player, SkillNode& node)
{
    player.LevelRemained.emplace_back(node);
}

void SkillNodeManager::LootNewSkillNode(Player& player, SkillNode& node, bool copyEnable)
{
    RemoveFirst(player.LevelRemained, &node);
    GameData::I().DiscoverNode(node.Row().basic_id);
    // With RecyclePickOrgan set the node turns into cells at once: it enters no list, raises no
    // loot event and is not doubled, though it already counts as discovered.
    if (player.RecyclePickOrgan)
        return PlayerManager::I().AddCell(player, SkillNodeEx::RecycleCellNum(node, player, false));

    player.LevelLooted.emplace_back(node);
    player.AllSkillNodes.emplace_back(node);
    player.GetSkillNodeInventory(node);
    EventHub::I().NotifyLootNewSkillNode(node);
    // The copy is passed on with copyEnable false, so one find gives at most two nodes and the
    // recursion ends there.
    if (player.CopySkillNode && copyEnable)
        LootNewSkillNode(player, *CopyOf(node), false);
}

// Unlike looting, this leaves LevelRemained and LevelLooted alone and does not look at
// RecyclePickOrgan.
void SkillNodeManager::GetNewSkillNode(Player& player, SkillNode& node, bool copyEnable)
{
    player.AllSkillNodes.emplace_back(node);
    player.GetSkillNodeInventory(node);
    EventHub::I().NotifyGetNewSkillNode(node);
    GameData::I().DiscoverNode(node.Row().basic_id);
    if (player.CopySkillNode && copyEnable)
        GetNewSkillNode(player, *CopyOf(node), false);
}

// Touches neither links nor inventories. The methods below clear those first, as otherwise a node
// already paid for could still be held or linked.
void SkillNodeManager::RecycleSkillNode(Player& player, SkillNode& node)
{
    RemoveFirst(player.AllSkillNodes, &node);
    PlayerManager::I().AddCell(player, SkillNodeEx::RecycleCellNum(node, player, false));
}

void SkillNodeManager::TransLevelRemainedToCell(Player& player)
{
    PlayerManager::I().AddCell(player, player.GetRemainedTransCell());
}

void SkillNodeManager::RecycleTree(Player& player, SkillNode& head)
{
    const auto recycle = [&](SkillNode& node) {
        DataSideDisconnectWithParent(node);
        RecycleSkillNode(player, node);
    };
    SkillNodeEx::ForeachNodeFromParent(head, recycle, true);
}

void SkillNodeManager::RecycleConnectedSkillNode(Player& player, SkillNode& node, bool includeChild)
{
    // Detaching the children first leaves RecycleTree only the node itself to reach. A child with
    // nothing below it goes to the node inventory; one with two nodes below it goes, together with
    // them, to the component inventory.
    if (!includeChild) {
        for (const Ref<SkillNode>& child : node.Children()) {
            DataSideDisconnectWithParent(*child);
            if (child->CurChildCount() == 0)
                player.GetSkillNodeInventory(*child);
            else
                player.GetSkillNodeComponentInventory(*child);
        }
    }
    RecycleTree(player, node);
}

void SkillNodeManager::RecycleSkillNodeInInventory(Player& player, SkillNode& node)
{
    player.RemoveSkillNodeInventory(node);
    RecycleSkillNode(player, node);
}

void SkillNodeManager::RecycleSkillNodeInComponentInventory(Player& player, SkillNode& head)
{
    player.RemoveSkillNodeComponentInventory(head);
    RecycleTree(player, head);
}

void SkillNodeManager::PlayerBrainsEffect()
{
    Player& player = Player::I();
    for (const Ref<BrainNode>& brain : SnapshotOf(player.Brains)) {
        // A brain with any entry in UnEffectReasons starts nothing. If its single UnEffectReason
        // still says NormalEffect, the two fields disagree, and that case alone is reported.
        if (brain->UnEffectReasons.empty())
            SkillNodeEx::ForeachNodeFromParent(
                *brain, [this](SkillNode& node) { NodeEffect(node); }, true);
        else if (brain->UnEffectReason == BrainUnEffectReason::NormalEffect)
            ReportSilentBrain(*brain);
    }
    // Goes through the whole collection, so nodes that hang under no brain are reset as well.
    for (const Ref<SkillNode>& node : player.AllSkillNodes)
        node->LastWaveDamageSum = 0;
}

void SkillNodeManager::NodeEffect(SkillNode& node)
{
    // The Effecting test lets PlayerBrainsEffect run again in mid-battle: running nodes are passed
    // over and the others start. Empty slots of the tree are skipped.
    if (!node.Effecting && !SkillNodeEx::IsEmpty(&node))
        node.StartEffect();
}

void SkillNodeManager::NodeEndEffect(SkillNode& node)
{
    if (node.Effecting)
        node.EndEffect();
}

void SkillNodeManager::OnStartMapLevel()
{
    Player::I().LevelLooted.clear();
    Player::I().LevelRemained.clear();
}

void SkillNodeManager::OnBattleStart(MapRoomData&)
{
    PlayerBrainsEffect();
    GameData::I().SetAlphaData(Player::I());
}

void SkillNodeManager::OnBattleEnd()
{
    // Does not ask for UnEffectReasons: NodeEndEffect passes over nodes that never started, and
    // those that did start must end even if their brain has fallen silent since.
    if (Player* player = Player::GetPlayer())
        for (const Ref<BrainNode>& brain : SnapshotOf(player->Brains))
            SkillNodeEx::ForeachNodeFromParent(
                *brain, [this](SkillNode& node) { NodeEndEffect(node); }, true);
}

void SkillNodeManager::OnWorkShopClose()
{
    // BattleEnd is asked first, so the scene is not touched once the battle is over. In train mode
    // the walk then starts the nodes that are not running yet.
    if (SkillNode::BattleEnd() || !MapSceneManager::CurMapScene->IsTrainMode())
        return;
    PlayerBrainsEffect();
    GameData::I().SetAlphaData(Player::I());
}

} // namespace Velmora
