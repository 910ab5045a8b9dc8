/*
 * Builds the chain of nodes a player starts with, keeps the lists of loose and reworked nodes, and
 * works out the cells for leftover nodes and the daily score. The inventory methods change their
 * list first and notify EventHub second, so a listener that looks at the player finds the list
 * already updated. The starting chain is linked completely before refused nodes are filed, since
 * the right inventory depends on what came to hang below them.
 */
#include "progress/Player.h"

#include "data/CsvManager.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/NodeRows.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeEx.h"
#include "nodegraph/SkillNodeFactory.h"
#include "nodegraph/SkillNodeManager.h"
#include "progress/saves/GameData.h"
#include "shell/EventHub.h"

namespace Velmora {

namespace {

constexpr int32_t FirstBrainID = 1;

// A quality other than Low and Medium pays 70, so a newly added one would too.
int32_t CellsForLeftNode(SkillNodeRarity quality)
{
    return quality == SkillNodeRarity::Low ? 30 : quality == SkillNodeRarity::Medium ? 50 : 70;
}

// The full bonus for a daily run of up to 20 minutes, and 10 less for each further one.
int64_t SpeedBonus(double seconds)
{
    // Started minutes count as whole ones: 20 minutes and one second is 21 minutes and earns 490.
    // From 70 minutes on the bonus is 0.
    const int64_t minutes = CeilToInt(seconds / 60);
    return minutes <= 20 ? 500 : std::max<int64_t>(700 - 10 * minutes, 0);
}

// 10 for each node that the daily run stayed below 36.
int64_t ThriftBonus(int64_t nodes)
{
    // 30 nodes earn 60; from 36 nodes on the bonus stays at 0 and does not turn negative.
    return std::max<int64_t>(36 - nodes, 0) * 10;
}

} // namespace

void Player::SetInitSkillNodes()
{
    SkillNodeFactory& factory = SkillNodeFactory::I();
    Brains.push_back(factory.CreateNode<BrainNode>(FirstBrainID, DRandom, 1));

    Ref<SkillNode> parent = Brains.back();
    const CsvInitSkillNodePlan& plan = Require(CsvManager::I().GetInitSkillNodePlan(Character().init_node_plan_id));
    std::vector<Ref<SkillNode>> refused;
    for (const int32_t id : plan.GetLinkNodes) {
        const Ref<SkillNode> node = factory.CreateNode(id, DRandom, 1);
        // A refused node still becomes the next parent. With A, B and C where B alone is refused,
        // C hangs below B, and B heads a separate piece.
        if (SkillNodeManager::I().ConnectBySystem(*parent, *node, 0) != ConnectCheck::Success)
            refused.push_back(node);
        AllSkillNodes.push_back(node);
        GameData::I().DiscoverNode(node->Row().basic_id);
        parent = node;
    }
    // On the hardest difficulties a node rolls the types it takes, and may refuse the next link of the chain. What is
    // left unlinked is still the player's, with whatever hangs below it.
    for (const Ref<SkillNode>& node : refused) {
        // This has to wait for the whole chain, because a node refused early may get its child in
        // a later step. In the example B has C below it and goes in as the head of a component;
        // had C been refused too, both would go in as single nodes.
        if (node->CurChildCount() == 0)
            GetSkillNodeInventory(*node);
        else
            GetSkillNodeComponentInventory(*node);
    }
}

void Player::RefreshAbnormal()
{
    for (const Ref<SkillNode>& node : AllSkillNodes)
        node->CalAbnormalReason();
}

void Player::GetSkillNodeInventory(SkillNode& node)
{
    SkillNodeInventory.emplace_back(node);
    EventHub::I().NotifyOnGetSkillNodeInventory(node);
}

void Player::RemoveSkillNodeInventory(SkillNode& node)
{
    RemoveFirst(SkillNodeInventory, &node);
    EventHub::I().NotifyOnRemoveSkillNodeInventory(node);
}

void Player::GetSkillNodeComponentInventory(SkillNode& head)
{
    SkillNodeComponentInventory.emplace_back(head);
    EventHub::I().NotifyOnGetSkillNodeComponentInventory(head);
}

void Player::RemoveSkillNodeComponentInventory(SkillNode& head)
{
    RemoveFirst(SkillNodeComponentInventory, &head);
    EventHub::I().NotifyOnRemoveSkillNodeComponentInventory(head);
}

void Player::AddReMouldSkillNode(SkillNode& node)
{
    // A node is in at most one of the two caches: adding takes it out of the removals, removing
    // takes it out of the additions. The last call decides, and repeating it changes nothing.
    if (ListContains(ReMouldSkillNodeCacheAdd, &node))
        return;
    RemoveFirst(ReMouldSkillNodeCacheRemove, &node);
    ReMouldSkillNodeCacheAdd.emplace_back(node);
}

void Player::RemoveRemouldSkillNode(SkillNode& node)
{
    if (ListContains(ReMouldSkillNodeCacheRemove, &node))
        return;
    ReMouldSkillNodeCacheRemove.emplace_back(node);
    RemoveFirst(ReMouldSkillNodeCacheAdd, &node);
}

int32_t Player::GetRemainedTransCell() const
{
    int32_t cells = 0;
    for (const Ref<SkillNode>& node : LevelRemained)
        cells += CellsForLeftNode(node->Row().quality);
    return cells;
}

int32_t Player::CalculateDailyChallengeScore() const
{
    // Summed in 64 bits and narrowed once at the end, so large counts cannot overflow on the way.
    // Ten finished levels at Level 6 give 50 + 10 = 60; clearing the run in 24 minutes with 30
    // nodes adds 460 + 60, which makes 580.
    int64_t score = 5 * int64_t{CurFinishedLevelCount()} + 2 * std::max<int64_t>(int64_t{Level} - 1, 0);
    if (Cleared) {
        int64_t nodes = 0;
        for (const Ref<BrainNode>& brain : Brains)
            nodes += SkillNodeEx::ChildNodeCount(*brain, false);
        score += SpeedBonus(PlayerGameData.GameElapsed) + ThriftBonus(nodes);
    }
    return Saturate(score);
}

} // namespace Velmora
