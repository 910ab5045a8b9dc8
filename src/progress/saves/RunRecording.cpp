/*
 * Turns the live player into a run record. RecordPlayer fills a fresh GameSaveData through Record
 * and makes it the current run, so the former record is replaced whole. Node graphs become trees
 * of SkillNodeSaveData, built from each head downwards.
 */
#include "progress/saves/GameSaveData.h"

#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeEx.h"
#include "progress/Player.h"
#include "shell/timing/TimerUtils.h"

namespace Velmora {

namespace {

template <class Node>
GameSaveData::Trees TreesOf(const std::vector<Ref<Node>>& heads)
{
    GameSaveData::Trees trees;
    for (const Ref<Node>& head : heads)
        trees.push_back(SkillNodeSaveData::CreateFromHead(*head));
    return trees;
}

} // namespace

// Takes just the three values from which recovery creates a node; CreateFromHead adds the damage
// and the children.
Ref<SkillNodeSaveData> SkillNodeSaveData::CreateReserveByNode(const SkillNode& node)
{
    const Ref<SkillNodeSaveData> record = Make<SkillNodeSaveData>();
    record->ID = node.ID;
    record->Seed = node.RandomSeed;
    record->LevelCount = node.LevelCount;
    return record;
}

Ref<SkillNodeSaveData> SkillNodeSaveData::CreateFromHead(const SkillNode& head)
{
    const Ref<SkillNodeSaveData> record = CreateReserveByNode(head);
    record->Hash = static_cast<int32_t>(head.Serial());
    record->damage_sum = head.LastWaveDamageSum;
    record->Children.emplace();
    // An empty slot is stored as null, not left out, because recovery takes the position in this
    // list as the slot number. With A, nothing and B, B is entry 2 and returns to slot 2.
    for (const Ref<SkillNode>& child : head.ChildNodes)
        record->Children->push_back(SkillNodeEx::IsEmpty(child) ? nullptr : CreateFromHead(*child));
    return record;
}

void GameSaveData::RecordPlayer(Player& p)
{
    SetData(&Make<GameSaveData>()->Record(p));
}

GameSaveData& GameSaveData::Record(Player& p)
{
    Log::Info("recording player data");
    // This must come before PlayerGameData is cloned below, or the record would lack the latest
    // stretch of play.
    p.PlayerGameData.GameElapsed += TimerUtils::Take(p);

    CharacterID = p.CharacterID;
    X = p.x;
    Y = p.y;
    PlayerGameData = p.PlayerGameData.Clone<Velmora::PlayerGameData>();
    Exp = p.Exp;
    Lv = p.Level;
    Cell = p.Cell;
    StoredCell = p.StoredCell;
    LevelUpSkillNodeSelectChance = p.LevelUpSkillNodeSelectChance;
    PassLevelSkillNodeSelectChance = p.PassLevelSkillNodeSelectChance;
    PurchasedData = p.PurchasedData;
    Drand = p.DRandom;
    BattleDrand = p.BattleDRandom;

    LevelID = p.CurLevelID;
    LevelCount = p.CurLevelCount;
    CurLevelFinished = p.CurLevelFinished;
    SummaryPhase = p.SummaryPhase;
    EndlessMode = p.EndlessMode;
    CurEndlessLevelID = p.CurEndlessLevelID;
    // Parts that belong to a mode are stored only while that mode is on; FindDefect rejects an
    // endless run without this generator.
    EndlessLevelDrand = EndlessMode ? p.EndlessLevelDrand : std::nullopt;
    FunMode = p.FunMode;
    FunModeBannedOrgans = FunMode ? p.FunModeBannedOrgans : std::nullopt;
    DailyChanllenge = p.DailyChallenge;
    DailyChallengeContent = DailyChanllenge ? p.DailyChallengeContent : std::nullopt;

    // A nested node that is in AllSkillNodes gets a tree of its own here, besides its place in its
    // parent's tree.
    AllNodeDatas = TreesOf(p.AllSkillNodes);
    BrainDatas = TreesOf(p.Brains);
    NodeInventoryDatas = TreesOf(p.SkillNodeInventory);
    NodeComponentInventoryDatas = TreesOf(p.SkillNodeComponentInventory);
    NewComponentTip = p.NewComponentTip;
    return *this;
}

} // namespace Velmora
