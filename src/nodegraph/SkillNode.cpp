/*
 * Builds a node from its table row and a seed, keeps its links and brain connection, and resolves
 * the damage it deals. SetCsvData must run first, as it sets the row and makes the empty slots.
 * SkillNodeManager then links nodes by calling the parent and child setters and the attach
 * methods, which pass the brain connection down the tree. Losing that connection ends the node's
 * effect. For saves the links are kept as UIDs and turned back into pointers once all nodes exist.
 */
#include "nodegraph/SkillNode.h"

#include "actors/Actor.h"
#include "actors/ActorExt.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "data/CsvManager.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/NodeRows.h"
#include "data/rows/WeightRows.h"
#include "framework/collections/FC.h"
#include "framework/random/DRandom.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/NodeReports.h"
#include "nodegraph/SkillNodeCsvEx.h"
#include "nodegraph/SkillNodeEx.h"
#include "nodegraph/SkillNodeManager.h"
#include "nodegraph/SkillNodesTimeManager.h"
#include "progress/Player.h"
#include "progress/saves/GameData.h"
#include "shell/EventHub.h"
#include "skills/damage/DamageCalc.h"
#include "skills/damage/DamageCalcInputDataWrap.h"
#include "skills/damage/ParameterCal.h"
#include "skills/timing/SkillTimeEX.h"

namespace Velmora {
namespace {

// Upper bound for the damage that a node adds up in LastWaveDamageSum.
constexpr int32_t MaxDamageSum = 1'000'000'000;

bool RollsOwnTypes(const Player& player)
{
    return player.PlayerGameData.Difficulty >= Difficulty::Five;
}

bool IsPreferred(const Player& player, int32_t type)
{
    return ListContains(player.Character().PreferNodeTypes(), type);
}

// On the hardest difficulties a node takes only some of the types that its row allows: one that the character prefers,
// then those already met, then later ones.
std::vector<int32_t> DrawBackTypes(const SkillNode& node, const std::vector<int32_t>& back, DRandom& generator)
{
    std::vector<int32_t> preferred, early, late;
    for (const int32_t type : back) {
        if (!GameData::I().IsOrganUnlocked(type))
            continue;
        // A preferred type is put here and also in one of the two pools below.
        if (IsPreferred(Player::I(), type))
            preferred.push_back(type);
        const bool met = node.LevelCount >= Require(CsvManager::I().GetCsvWeightSkillOrgan(type)).min_wave;
        (met ? early : late).push_back(type);
    }

    // One is added so that connect_type_max itself can be rolled.
    const int32_t wanted = generator.Next(node.Row().connect_type_min, node.Row().connect_type_max + 1);
    std::vector<int32_t> types;
    if (!preferred.empty()) {
        types = FC::GetRandom(preferred, 1, generator);
        // Taken out of the pools so that the preferred type cannot be drawn twice.
        RemoveFirst(early, types.front());
        RemoveFirst(late, types.front());
    }
    // The later types only fill what the early ones leave open: if 3 are wanted and the preferred
    // and early types give 2, one later type is drawn.
    for (const std::vector<int32_t>* pool : {&early, &late})
        if (SizeOf(types) < wanted)
            std::ranges::copy(FC::GetRandom(*pool, wanted - SizeOf(types), generator), std::back_inserter(types));
    return types;
}

} // namespace

SkillNodeEntry SkillNode::Entry() const
{
    return static_cast<SkillNodeEntry>(Row().entry);
}

void SkillNode::SetCsvData(const Velmora::CsvSkillNode& row, DRandom& generator, int32_t levelCount)
{
    // Only the seed comes from the shared generator, so the number of rolls a node makes does not
    // affect the nodes after it.
    SetCsvData(row, generator.Next(), levelCount);
}

void SkillNode::SetCsvData(const Velmora::CsvSkillNode& row, int32_t seed, int32_t levelCount)
{
    ID = row.id;
    UID = FC::CreateUID();
    RandomSeed = seed;
    LevelCount = levelCount;
    // The node rolls from its own generator, so the stored seed can repeat its rolls under the
    // same conditions. The UID is new each time.
    DRandom generator(seed);
    SetCsvData_Internal(row, generator);
}

// All rolls share one generator, so changing their order changes the values that a seed gives. The
// big type must be set before SetMaxChildCount, which derives from it what the empty slots accept.
void SkillNode::SetCsvData_Internal(const Velmora::CsvSkillNode& row, DRandom& generator)
{
    CsvSkillNode = &row;
    SkillBigNodeType = row.node_big_type;
    NodeType = static_cast<EnumNodeType>(row.NodeType);
    SetMaxChildCount(generator);
    AtkSpeed = SkillNodeCsvEx::GetRandomAtkSpeed(*this, generator);
    range = SkillNodeCsvEx::GetRange(*this, generator);
    // The table value is a percentage: 85 becomes 0.85.
    Decay_Rate = static_cast<float>(SkillNodeCsvEx::GetDecayScale(*this, generator)) / 100;
    for (const auto& [name, extra] : row.any.RangeDataDic) {
        const int32_t value = extra.GetRandomValue(generator);
        AnyDic.Add(name, value);
        SkillNodeEx::SetSkillNodeProperty(this, extra.key, static_cast<float>(value), true);
    }
    // A node without slots accepts nothing, so it makes no rolls for types.
    if (MaxChildNodeCount > 0)
        SetBackConnect(generator);
}

void SkillNode::SetMaxChildCount(DRandom& generator)
{
    const Player* player = Player::GetPlayer();
    const bool favoured = player && RollsOwnTypes(*player) && IsPreferred(*player, Row().node_type);
    // A favoured node gets the full number of slots without a roll.
    MaxChildNodeCount = favoured ? Row().range_connect_node.max : SkillNodeCsvEx::GetRandomNodeCount(*this, generator);
    for (int32_t slot = 0; slot < MaxChildNodeCount; ++slot)
        ChildNodes.emplace_back(Make<EmptyNode>(*this, SkillNodeEx::GetCanConnect(SkillBigNodeType), slot));
    // The UIDs run parallel to the slots, and both lists must keep the same length.
    ChildNodeUIDs.resize(ChildNodes.size());
}

void SkillNode::SetBackConnect(DRandom& generator)
{
    // Types fixed by the row win. Otherwise the back table supplies them, in full or as a draw.
    BackConnectTypes = Row().fixed_connect_type;
    if (BackConnectTypes.empty()) {
        const std::vector<int32_t>& back = Require(CsvManager::I().GetCsvBackInterface(Row().back_interface)).back;
        const Player* player = Player::GetPlayer();
        BackConnectTypes = player && RollsOwnTypes(*player) ? DrawBackTypes(*this, back, generator) : back;
    }
    // Each type becomes one bit: 1 and 3 give 2 + 8 = 10. The bits are added and not merged, so
    // this relies on each type being listed once.
    for (const int32_t type : BackConnectTypes)
        BackConnectType = WrapAdd(BackConnectType, static_cast<int32_t>(1U << (type & 31)));
}

// Changes this side of the link only; the parent's slot is set by SetChildNode. The UID is kept
// beside the pointer for saving.
void SkillNode::SetParentNode(SkillNode* parent)
{
    if (parent == ParentNode())
        return;
    parentNode = parent;
    parentNodeUID = parent ? std::optional(parent->UID) : std::nullopt;
    if (parent)
        CalAbnormalReason();
    else
        AbnormalEffectReason.Clear();
}

// Throws if the index is not a slot. An empty node is recorded without a UID. The reasons of all
// children are worked out again, not just those of the new one.
void SkillNode::SetChildNode(SkillNode& node, int32_t index)
{
    ChildNodes.at(index) = node;
    ChildNodeUIDs.at(index) = SkillNodeEx::IsEmpty(&node) ? std::nullopt : std::optional(node.UID);
    for (const Ref<SkillNode>& child : Children())
        child->CalAbnormalReason();
}

int32_t SkillNode::CurChildCount() const
{
    return MaxChildNodeCount - static_cast<int32_t>(std::ranges::count_if(ChildNodes, SkillNodeEx::IsEmpty));
}

// Returns a new list, so callers may change the slots while they walk it.
std::vector<Ref<SkillNode>> SkillNode::Children() const
{
    std::vector<Ref<SkillNode>> children = ChildNodes;
    std::erase_if(children, SkillNodeEx::IsEmpty);
    return children;
}

// If the parent has no brain, nothing changes. Otherwise the walk goes from top to bottom, so each
// node finds its parent's depth already set.
void SkillNode::AttachParentNode(SkillNode& parent)
{
    if (parent.IsConnectWithBrain())
        SkillNodeEx::ForeachNodeFromParent(
            *this, [](SkillNode& node) { node.SetIsConnectWithBrain(true); }, true);
}

void SkillNode::DetachFromParentNode(SkillNode&)
{
    SkillNodeEx::ForeachNodeFromParent(
        *this, [](SkillNode& node) { node.SetIsConnectWithBrain(false); }, true);
}

void SkillNode::SetIsConnectWithBrain(bool connected)
{
    // Stops when nothing changes, so events are sent only for a real change.
    if (std::exchange(connectWithBrain, connected) == connected)
        return;
    if (connected) {
        curBrainNode = SkillNodeEx::GetBrain(*this);
        // A brain has depth 0, its triggers 1 and their effectors 2.
        DeepFormBrain = Is<BrainNode>() ? 0 : parentNode->DeepFormBrain + 1;
        EventHub::I().NotifyOnConnectToBrain(Player::GetPlayer(), *this);
        CalAbnormalReason();
    } else {
        DeepFormBrain = IntMax;
        // Ends the effect while curBrainNode is still set. The event below also needs it, because
        // the link is already cut and GetBrain could no longer find the brain.
        SkillNodeManager::I().NodeEndEffect(*this);
        EventHub::I().NotifyOnDisconnectFormBrain(Player::GetPlayer(), *this, curBrainNode);
        curBrainNode = nullptr;
        AbnormalEffectReason.Clear();
    }
    OnBrainConnectionChanged();
}

// A node that keeps time is stepped only between this call and EndEffect.
void SkillNode::StartEffect()
{
    Effecting = true;
    if (auto* timed = As<IUpdateNode>())
        SkillNodesTimeManager::I().AddSkillNodeWithUpDate(*timed);
    EventHub::I().NotifySkillNodeEffect(*this);
}

void SkillNode::EndEffect()
{
    Effecting = false;
    if (auto* timed = As<IUpdateNode>())
        SkillNodesTimeManager::I().RemoveSkillNodeWithUpDate(*timed);
    EventHub::I().NotifySkillNodeLoseEffect(*this);
    // Removes the node's pending timed tasks, so that they do not outlast its effect.
    RemoveTask();
}

void SkillNode::RemoveTask()
{
    for (const std::string& id : TaskDic.Keys())
        SkillTimeEX::RemovetimeTask(*this, id);
}

bool SkillNode::CanHitActor(const Actor* attacker, const Actor& target) const
{
    // The attacker is required here, although other methods accept none.
    return ActorExt::IsEnemy(Require(attacker), target);
}

bool SkillNode::CanDamage(const Actor& target) const
{
    // Judged from the player's side, whoever the attacker is.
    return ActorExt::IsEnemy(Player::I(), target) && target.Team != Team::CanHitByPlayerSummoned;
}

// Does nothing after the battle or against a target that cannot be damaged. A node out of effect
// is reported, but the call goes on.
void SkillNode::ResolvesDamage(Actor* attacker, Actor& target, int32_t damage)
{
    if (BattleEnd())
        return;
    if (!Effecting) {
        NodeReports::ReportUneffectSkill(*this, true);
        Log::Info("effect error");
    }
    if (!CanDamage(target))
        return;

    Player& player = Player::I();
    DamageCalcInputDataWrap& input = *ObjectPool<DamageCalcInputDataWrap>::I().Get();
    input.damage = damage;
    // Damage over time does not get this bonus.
    if (!SkillNodeEx::IsDotDamage(*this))
        input.skillAddScale += player.NotDotDamageAddScale;
    input.target = target;
    input.SkillNode = this;
    input.criteProbility = ParameterCal::GetCritProbability(CsvSkillNode, CritProbility, &player, this);
    input.attacker = attacker;

    bool critical = false;
    const int32_t dealt = DamageCalc::Excute(input, critical);
    // The addition saturates before the bound is applied, so it cannot overflow: 999,999,990 plus
    // 50 gives 1,000,000,000.
    LastWaveDamageSum = std::min(SaturatingAdd(LastWaveDamageSum, dealt), MaxDamageSum);
    if (critical)
        OnCriticalHit(attacker, target);
}

bool SkillNode::BattleEnd()
{
    const MapScene* scene = MapSceneManager::CurMapScene;
    // Having no scene counts as an ended battle.
    return !scene || scene->BattleEnd;
}

float SkillNode::Range(const Actor* attacker) const
{
    return ParameterCal::GetNodeRangeWithAddScale(range, attacker, this);
}

float SkillNode::RangeSquare(const Actor* attacker) const
{
    const float reach = Range(attacker);
    return reach * reach;
}

// A speed of 500 gives an interval of 2. A speed of 0 gives infinity instead of a division by
// zero, and a negative speed gives a negative interval, on which Countdown does not fire.
float SkillNode::GetInterval(const Actor* actor) const
{
    const float speed = actor ? ParameterCal::GetAttackSpeed(AtkSpeed, actor, this) : AtkSpeed;
    return speed == 0 ? std::numeric_limits<float>::infinity() : 1000 / speed;
}

float SkillNode::DamageEffectcale() const
{
    // A node without an effect value stays at 0, so that the player's additions cannot give it
    // one.
    return damageEffectcale == 0
               ? 0
               : ParameterCal::GetGetNodeDamageEffectWithActorAddScale(damageEffectcale, this, Player::GetPlayer());
}

void SkillNode::Sync()
{
    BeginSync();
    SyncNode();
    EndSync();
}

// The links are stored as UIDs only; AfterAllTreeNodeCreatDone restores the pointers from them.
void SkillNode::SyncNode()
{
    SyncString(UID);
    SyncInt(ID);
    SyncString(parentNodeUID);
    SyncArrayString(ChildNodeUIDs);
    SyncInt(MaxChildNodeCount);
    SyncBool(connectWithBrain);
    SyncEnum(SkillBigNodeType);
    SyncFloat(AtkSpeed);
}

// Call it when every node of the tree is in the dictionary. It sets the pointers directly, without
// events or new reasons.
void SkillNode::AfterAllTreeNodeCreatDone(const OrderedMap<std::string, Ref<SkillNode>>& dic)
{
    if (const Ref<SkillNode>* parent = dic.Find(parentNodeUID.value_or("")))
        parentNode = *parent;
    // The slots must have been made from the row before this, since only existing slots are
    // filled.
    if (ChildNodes.empty() && MaxChildNodeCount > 0)
        Fail("null ChildNodes {} ", ToString());
    // A slot without a UID keeps its empty node.
    for (size_t slot = 0; slot < ChildNodes.size(); ++slot)
        if (const std::string uid = ChildNodeUIDs.at(slot).value_or(""); !uid.empty())
            ChildNodes[slot] = dic.At(uid);
}

std::string SkillNode::ToString() const
{
    // Before a row is set there is nothing to describe, so just the class name is returned.
    if (!CsvSkillNode)
        return "Velmora.SkillNode";
    return fmt::format("id {0}, desc {1}, seed {2}, parent id {3},hashcode ", ID, Row().desc, RandomSeed,
                       parentNode ? parentNode->ID : 0) +
           fmt::format("{0},IsConnectWithBrain {1},effecting {2}", GetHashCode(), connectWithBrain, Effecting);
}

// An empty node knows its parent and index, so a slot alone is enough to tell where a node should
// be connected.
EmptyNode::EmptyNode(SkillNode& parent, Velmora::SkillBigNodeType accepts, int32_t index) : ChildIndex(index)
{
    SetParentNode(&parent);
    SkillBigNodeType = accepts;
}

} // namespace Velmora
