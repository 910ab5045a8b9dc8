/*
 * Builds a live player from a run record, the reverse of Record. Recover creates the actor, makes
 * it the current player, copies the plain fields, repeats the purchases, sets talents and daily
 * skill, and rebuilds the node trees last. Creating nodes also fills the player's brain and node
 * lists. The record must have its required parts, which FindDefect checks when a run is loaded.
 */
#include "progress/saves/GameSaveData.h"

#include "actors/ActorFactory.h"
#include "data/CsvManager.h"
#include "data/rows/CharacterRows.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeFactory.h"
#include "nodegraph/SkillNodeManager.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"

namespace Velmora {

namespace {

Player& CreatePlayer(int32_t characterID)
{
    const int32_t actorID = Require(CsvManager::I().GetCsvCharacter(characterID)).actorid;
    Player* p = ActorFactory::I().CreateActor(actorID, Player::FarAway, Player::FarAway)->As<Player>();
    Player::SetPlayer(p);
    if (!p)
        Fail("actor {} of character {} is not a player", actorID, characterID);
    p->CharacterID = characterID;
    return *p;
}

// None when the tables no longer have the node.
Ref<SkillNode> RecoverSingleNode(Player& p, const SkillNodeSaveData& record)
{
    const Ref<SkillNode> node = SkillNodeFactory::I().CreateNode(record.ID, record.Seed, record.LevelCount);
    if (!node) {
        Log::Warning("the saved node {} cannot be made and is left out", record.ToString());
        return nullptr;
    }
    node->LastWaveDamageSum = record.damage_sum;
    // Nested nodes land in these lists as well as heads, since this runs for each record of a
    // tree.
    if (BrainNode* brain = node->As<BrainNode>())
        p.Brains.emplace_back(brain);
    else
        p.AllSkillNodes.push_back(node);
    return node;
}

// Makes all nodes of a tree before it connects any. Whatever is then left without a parent goes to the inventories:
// the head of a stored tree, and after a change to the tables whatever hung from a link that no longer fits.
void RecoverFromHeadNodeData(Player& p, SkillNodeSaveData& head)
{
    // Maps each record to its live node for the linking pass. A record whose node could not be
    // made has no entry, so links to and from it are skipped.
    OrderedMap<Ref<SkillNodeSaveData>, Ref<SkillNode>> nodes;
    head.Foreach(
        [&](SkillNodeSaveData& record) {
            if (const Ref<SkillNode> node = RecoverSingleNode(p, record))
                nodes.Add(record, node);
        },
        true);

    // The slot number counts null entries too: children A, null and B connect A at slot 0 and B at
    // slot 2.
    for (const auto& [record, parent] : nodes)
        for (int32_t slot = 0; record->Children && slot < SizeOf(*record->Children); ++slot)
            if (const Ref<SkillNode>* child = nodes.Find((*record->Children)[slot]))
                SkillNodeManager::I().ConnectBySystem(*parent, **child, slot);

    // The choice of inventory depends on the children a node has now, not on the list it was saved
    // in. If a lost parent held A, and A holds B, then A goes to the component inventory with B
    // still attached.
    for (const auto& [record, node] : nodes)
        if (!node->ParentNode() && !node->Is<BrainNode>())
            (node->CurChildCount() == 0 ? p.SkillNodeInventory : p.SkillNodeComponentInventory).push_back(node);
}

} // namespace

Player& GameSaveData::RecoverToPlayer()
{
    return Require(GetData()).Recover();
}

Player& GameSaveData::Recover() const
{
    Player& p = CreatePlayer(CharacterID);
    p.PlayerGameData = Require(PlayerGameData);
    p.Cell = Cell;
    p.StoredCell = StoredCell;
    p.Level = Lv;
    p.Exp = Exp;
    p.LevelUpSkillNodeSelectChance = LevelUpSkillNodeSelectChance;
    p.PassLevelSkillNodeSelectChance = PassLevelSkillNodeSelectChance;
    p.PurchasedData = PurchasedData;
    p.DRandom = Require(Drand);
    p.BattleDRandom = Require(BattleDrand);

    p.CurLevelID = LevelID;
    p.CurLevelCount = LevelCount;
    p.CurLevelFinished = CurLevelFinished;
    // Cleared is not stored but worked out from the level fields, and is false for an endless run.
    p.Cleared = IsWon();
    p.SummaryPhase = SummaryPhase;
    p.EndlessMode = EndlessMode;
    p.CurEndlessLevelID = CurEndlessLevelID;
    if (EndlessMode)
        p.EndlessLevelDrand = EndlessLevelDrand;
    p.FunMode = FunMode;
    if (FunMode)
        p.FunModeBannedOrgans = FunModeBannedOrgans;
    p.DailyChallenge = DailyChanllenge;
    p.DailyChallengeContent = DailyChallengeContent;

    PlayerManager::I().RecoverPurchase(p, PurchasedData);
    p.SetTalent();
    p.SetDailySkill();

    // AllNodeDatas is left out because nodes that also stand in these trees would be made a second
    // time.
    for (const Trees* trees : {&BrainDatas, &NodeInventoryDatas, &NodeComponentInventoryDatas})
        for (const Ref<SkillNodeSaveData>& head : *trees)
            RecoverFromHeadNodeData(p, *head);
    // Set after the trees, so the stored value stands whatever rebuilding them did to the flag.
    p.NewComponentTip = NewComponentTip;
    return p;
}

} // namespace Velmora
