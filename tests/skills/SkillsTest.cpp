/*
 * Sets up just enough of the game to run skills without a battle, and takes it down again.
 * Construction goes from the pools to the managers and then to the two actors, and the destructor
 * empties the timers before it lets go of the actors and shuts down. The helpers write a table
 * row, build the object that reads it and hand that object to the managers. They draw ids from one
 * counter, so their rows never share an id.
 */
#include "SkillsTest.h"

#include "app/Boot.h"
#include "data/rows/ActorRows.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/NodeRows.h"
#include "nodegraph/BrainNode.h"
#include "progress/PlayerManager.h"
#include "shell/GameCore.h"
#include "shell/GameDriver.h"
#include "skills/SkillFactory.h"
#include "skills/SkillManager.h"
#include "skills/SkillSystem.h"
#include "skills/battle/BattleManager.h"
#include "skills/buffs/AbnormalBuff.h"
#include "skills/buffs/BuffManager.h"
#include "skills/buffs/SkillTaskDataWrap.h"
#include "skills/damage/DamageCalcResult.h"
#include "skills/potions/PotionManager.h"
#include "skills/talents/CharacterSkill.h"
#include "skills/timing/SkillComponentTime.h"
#include "skills/timing/SkillTimeTask.h"

namespace Velmora {

namespace {

std::vector<std::unique_ptr<PoolBase>> MakePools()
{
    std::vector<std::unique_ptr<PoolBase>> pools;
    pools.push_back(MakePool<SkillTimeTask::Pool>());
    pools.push_back(MakePool<SkillTaskDataWrap::Pool>());
    pools.push_back(MakePool<DamageCalcResult::Pool>());
    pools.push_back(MakePool<DamageCalcInputDataWrap::Pool>());
    return pools;
}

// CsvManager is registered without an Init call and its tables stay empty until a test adds rows.
// Each of the other managers is registered before its own Init, and SkillSystem starts once all of
// them are there.
CsvManager& Start()
{
    GameCore::I().Add("CsvManager", Make<CsvManager>());
    for (const Ref<Component>& manager : {Ref<Component>(Make<PlayerManager>()), Ref<Component>(Make<BattleManager>()),
                                          Ref<Component>(Make<PotionManager>())}) {
        GameCore::I().Add(std::to_string(manager->Serial()), manager);
        manager->Init();
    }
    SkillSystem::I().Init();
    return CsvManager::I();
}

} // namespace

// Members are initialized in the order of their declaration in the class, so the pools and
// managers exist before the first actor is made.
SkillsTest::SkillsTest() : m_pools(MakePools()), tables(Start()), player(Make<Player>()), enemy(Make<Actor>())
{
    AddRow(tables.CsvCharacterDic, 1).node_limit = 2;
    player->CharacterID = 1;
    player->Csv = enemy->Csv = &AddRow(tables.CsvActorDic, 1);
    player->Team = Team::Player;
    enemy->Team = Team::Enemy;
    player->HP = player->MaxHP = enemy->HP = enemy->MaxHP = 100;
    // Comes last, so that the player is complete when it becomes the current one.
    Player::SetPlayer(player);
}

SkillsTest::~SkillsTest()
{
    SkillComponentTime& timers = *SkillSystem::I().GetComponet<SkillComponentTime>();
    // RemoveSkill shortens the list, hence the snapshot. Skills go first because a detach may
    // still run the end of a task; what remains is then removed by id.
    for (Skill* skill : SnapshotOf(timers.Skills))
        SkillManager::I().RemoveSkill(skill);
    for (const std::string& id : timers.DicSkillTask.Keys())
        timers.RemoveTask(id);
    PlayerManager::I().RemoveAllPotions();
    // Only a part of the game runs, too little to end a run.
    Player::Forget();
    // As members, these two would otherwise be released only after Shutdown, when the managers are
    // gone.
    player.Reset();
    enemy.Reset();
    Shutdown();
}

void SkillsTest::Pass(int frames, float seconds)
{
    while (frames-- > 0)
        GameDriver::I().RunFrame(seconds);
}

Ref<SkillNode> SkillsTest::Organ(EnumNodeType type, SkillNode* parent)
{
    CsvSkillNode& row = AddRow(tables.CsvSkillNodesDic, ++m_lastID);
    row.NodeType = static_cast<int32_t>(type);
    row.basic_id = row.id;
    Ref<SkillNode> node = Make<SkillNode>();
    node->CsvSkillNode = &row;
    node->NodeType = type;
    // The link is made directly, without a connect event; a test that needs one sends it itself.
    // ChildNodes holds a Ref, so a caller may ignore the result when there is a parent.
    if (parent) {
        parent->ChildNodes.push_back(node);
        node->SetParentNode(parent);
        node->SetIsConnectWithBrain(true);
        node->DeepFormBrain = parent->DeepFormBrain + 1;
    }
    return node;
}

BrainNode& SkillsTest::AddBrain()
{
    // The reference is to the node and not to its slot in Brains, so it stays valid when more
    // brains are added.
    BrainNode& brain = *player->Brains.emplace_back(Make<BrainNode>());
    brain.CsvSkillNode = &AddRow(tables.CsvSkillNodesDic, ++m_lastID);
    return brain;
}

Ref<ActorBuff> SkillsTest::Apply(const std::string& kind, SkillNode& node, float seconds, int32_t maxLayer,
                                 int32_t layers)
{
    // This skill is made only to learn which side the kind belongs to.
    const bool harmful = SkillFactory::I().CreateMapFuncSkill(kind, *enemy)->Is<AbnormalBuff>();
    // The counter rises on each call, but a kind keeps its first id. If that was 5, a second call
    // raises m_lastID to 6, adds no row, and At still gives 5.
    if (m_buffRows.TryAdd(kind, ++m_lastID)) {
        CsvActorBuff& row = AddRow(tables.CsvActorBuffDic, m_lastID);
        row.base_id = kind;
        row.effect_target = harmful ? 0 : 1;
    }
    Ref<ActorBuff> buff = SkillFactory::I().CreateActorBuff(m_buffRows.At(kind), harmful ? *enemy : *player, player);
    buff->InitSkillNode(node);
    // Set after InitSkillNode, so that the caller's values stand, and before the manager adds the
    // layers.
    buff->DurationTime = seconds;
    buff->MaxLayer = maxLayer;
    BuffManager::I().AddActorBuff(*buff, layers);
    return buff;
}

CharacterSkill& SkillsTest::Learn(const std::string& kind, int32_t value)
{
    CsvCharacterSkill& row = AddRow(tables.CsvCharacterSkillDic, ++m_lastID);
    row.value = value;
    auto& talent = Require(SkillFactory::I().CreateMapFuncSkill(kind, *player)->As<CharacterSkill>());
    talent.SetCsvCharacterTalent(row);
    SkillManager::I().ActiveTalentSkill(talent);
    return talent;
}

} // namespace Velmora
