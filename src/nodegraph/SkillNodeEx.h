#pragma once

#include "nodegraph/SkillNode.h"

namespace Velmora {

class ActorBuff;
class ActorRaySkill;
class AreaSkill;
class AreaSkillAura;
class BuffEffectNode;
class Player;
class RayEffectNode;
class SummonEffectNode;
class SuppliesEffectNode;
enum class BrainUnEffectReason : int32_t;

// Whether a child may be linked below a parent, and if not, why not.
enum class ConnectCheck : int32_t {
    Success,
    AlreadyConnected,
    ChildExisted,
    SameNodeType,   // of the same layer
    ErrorInterface, // the parent does not take the child's type, or has no such slot
    RingConnection,
    ConnectToSelf,
    ChildCountLimit,
};

// Whether one node may take the place of another in a graph.
enum class ReplaceableCheck : int32_t {
    TotallyReplaced,     // the children stay where they are
    ReplacedToInventory, // something goes to the inventories
    None,
};

// Where a node or an empty slot is drawn, relative to the head of its graph: in layers, and in columns of leaves.
struct SkillMapEntry {
    Ref<SkillNode> node;
    float depth = 0;
    float x = 0;
};

// The operations on graphs that belong to no one node.
namespace SkillNodeEx {

using NodeAction = std::function<void(SkillNode&)>;
using NodeFilter = std::function<bool(SkillNode&)>;
using ActorAction = std::function<void(Actor&)>;

// --- Rules. None of these changes a graph.

// True for none and for an empty slot.
bool IsEmpty(const SkillNode* node);
// The layer that the slots of a node of this layer take.
SkillBigNodeType GetCanConnect(SkillBigNodeType type);
ConnectCheck CanConnect(const SkillNode& parent, const SkillNode& child, int32_t index, bool allowReplace);
bool CanSucceedTargetChildren(const SkillNode& node, const SkillNode& target);
// Whether a node alone, or with all below it, can take the place of the connected `target`.
ReplaceableCheck SkillNodeCanReplace(const SkillNode& node, const SkillNode& target);
ReplaceableCheck SkillNodeComponentCanReplace(const SkillNode& node, const SkillNode& target);
// The cells that a node is worth. The player's bonus applies once, at the head.
int32_t RecycleCellNum(const SkillNode& node, const Player& player, bool includeChild, bool ishead = true);
bool IsDotDamage(const SkillNode& node);

// --- Walks and counts. They skip empty slots and read each slot as they reach it.

void ForeachNodeFromParent(SkillNode& node, const NodeAction& action, bool containSelf, const NodeFilter& filter = {},
                           const std::function<bool()>& breakCondition = {});
void ForeachNodeFromChild(SkillNode& node, const NodeAction& action, bool containSelf, const NodeFilter& filter = {});
int32_t ChildNodeCount(const SkillNode& node, bool containsSelf);
// How much of a brain's capacity the tree takes.
int32_t ChildNodeCapacity(SkillNode& node, bool containsSelf);
// How many different organ types hang below the node's brain.
int32_t GetBrainInLinkOrganTypeCount(SkillNode& node);
// None for a node in an inventory.
BrainNode* GetBrain(const SkillNode& node);
// Whether `parent` lies above `child`, however far.
bool IsParent(const SkillNode& parent, const SkillNode& child, bool includingSelf);
bool IsDirectConnectNode(const SkillNode& a, const SkillNode& b);
bool CheckParentChildRelation(SkillNode& node0, SkillNode& node1, SkillNode*& parent, SkillNode*& child);

// The nearest T at or above the node, short of the top of its tree.
template <class T>
T* GetSkllNodeTypeInParents(SkillNode* node)
{
    for (; node && node->ParentNode(); node = node->ParentNode())
        if (T* found = node->As<T>())
            return found;
    return nullptr;
}

template <class T>
std::vector<Ref<T>> GetSkillNodeType(const std::vector<Ref<SkillNode>>& nodes)
{
    std::vector<Ref<T>> found;
    for (const Ref<SkillNode>& node : nodes)
        if (T* match = node->As<T>())
            found.emplace_back(match);
    return found;
}

// Collects the Ts of a tree, without going below a child for which `breakCondition` holds.
template <class T>
void GetPartChildNodesInNextParent(SkillNode& parent, const NodeFilter& breakCondition, std::vector<Ref<T>>& list,
                                   bool containSelf)
{
    if (T* self = containSelf ? parent.As<T>() : nullptr)
        list.emplace_back(self);
    for (const Ref<SkillNode>& child : parent.Children()) {
        if (T* match = child->As<T>())
            list.emplace_back(match);
        if (!breakCondition || !breakCondition(*child))
            GetPartChildNodesInNextParent(*child, breakCondition, list, false);
    }
}

// --- The brain switch. A brain works while it has no reason not to; its nodes start again with the next battle.

void LoseEffectBrainLink(BrainNode* brain, BrainUnEffectReason reason);
void EffectBrainLink(BrainNode* brain, BrainUnEffectReason reason);

// Records a rolled value for the interface, if its key has a display row.
void SetSkillNodeProperty(SkillNode* node, const std::string& key, float value, bool fromAnyDic);

// --- Layout

// One row for each depth, in slot order, with every parent centred over its slots.
std::vector<std::vector<SkillMapEntry>> CalculateSkillMap(SkillNode& head);
// The empty slots of a tree.
int32_t CountTotalChildNodeInterface(const SkillNode& node, int32_t depth, int32_t& maxDepth);
// The layers and the empty slots that a drawing of the tree needs.
std::pair<int32_t, int32_t> CalculateSkillNodeArea(const SkillNode& node);

// --- Putting a node's work into the world. Times are in seconds and ranges in world units.

Ref<ActorBuff> CreateAndAddBuff(SkillNode& node, int32_t buffID, Actor& target, Actor* releaser, float duration,
                                int32_t maxlayer, int32_t layer);
Ref<ActorBuff> CreateAndAddActorBuff(AreaSkill& areaSkill, int32_t buffID, Actor& target);
Ref<ActorRaySkill> CreateAndAddActorRaySkill(RayEffectNode& node, Actor* releaser, Actor& target);
bool SkillNodeAreaCauseDamage(const SkillNode& node);
Ref<AreaSkill> CreateAreaskill(SkillNode& node, Actor* releaser, Vector2 pos, int32_t buffid, float durationTime,
                               int32_t effectID, float range, int32_t damage, ActorBuff* createBuff);
// Made, but not yet added.
Ref<AreaSkillAura> CreateAreaskillAura(SkillNode& node, Actor* releaser, int32_t buffid, float durationTime,
                                       int32_t effectID, float range);
Ref<AreaSkillAura> CreateAureole(SkillNode& node, Actor* releaser, SceneObject& trans, int32_t buffid,
                                 float durationTime, int32_t effectID, float range);
// A summon that is in no room.
Ref<Actor> CreateSummonActorData(SummonEffectNode& node, Actor* summoner, int32_t actorID, Vector2 pos);
void SummonActor(SummonEffectNode& node, Actor* summoner, int32_t actorID, Vector2 pos, ActorAction afterAdd = {});
void CreateSupplies(SuppliesEffectNode& node, Actor* sender, int32_t actorID, Vector2 pos, ActorAction afterAdd = {});

// --- Looks. The first buff two layers below an effector colours it and changes its sound.

// That buff's effect name; empty when there is none.
const std::string& GetNearBuffNodeRes(const SkillNode& node);
// The same, or "default".
const std::string& GetMutationSuffix(const SkillNode& node);
// Empty for a node that is neither a sweep nor a projectile.
std::string GetMutationAniNameMeleeOrProjectile(const SkillNode* node);
// The name of the organ's template on the creature.
std::string GetOrganEffectSuffix(const SkillNode& node);
// Empty when the node lays neither areas nor auras.
std::string GetMutationAniAreaEffect(const BuffEffectNode& node, const AreaSkill& area);

} // namespace SkillNodeEx
} // namespace Velmora
