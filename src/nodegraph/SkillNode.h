#pragma once

#include "framework/records/SerializableData.h"
#include "nodegraph/NodeInterfaces.h"
#include "nodegraph/SkillBigNodeType.h"
#include "nodegraph/SkillNodeEntry.h"
#include "nodegraph/SkillNodeIndex.h"
#include "nodegraph/SkillNodeProperty.h"
#include "skills/timing/ITimeTask.h"

namespace Dravik {
class DRandom;
}

namespace Velmora {

class BrainNode;

// Why a connected node does less than the player may think.
enum class SkillNodeUnNormalEffectReason : int32_t {
    LowSummonCount,
    LowAtkSpeed,
    LowRecover,
    ChildNoHurt,
    LowDamageEffect,
};

// One organ. Below a brain the layers alternate between triggers, which decide when, and effectors, which decide what.
// A node rolls all of its numbers from its own seed, so its id, seed and level count rebuild it: the order of the
// draws is part of the save format.
//
// A node holds its children and is held by the player. Only SkillNodeFactory makes nodes, and only SkillNodeManager
// links them.
class SkillNode : public Object, public SerializableData, public ITimeTask {
public:
    int32_t ID = 0;
    std::string UID;
    // None for an empty slot.
    const Velmora::CsvSkillNode* CsvSkillNode = nullptr;
    // For an empty slot, the layer that it accepts.
    Velmora::SkillBigNodeType SkillBigNodeType{};
    EnumNodeType NodeType{};
    int32_t RandomSeed = 0;
    int32_t LevelCount = 0;

    // The organ types that may be connected below, as a list and as a mask.
    std::vector<int32_t> BackConnectTypes;
    int32_t BackConnectType = 0;
    int32_t MaxChildNodeCount = 0;
    // For each slot, the child or an EmptyNode.
    std::vector<Ref<SkillNode>> ChildNodes;
    // 0 for a brain; IntMax while not connected.
    int32_t DeepFormBrain = IntMax;
    Weak<BrainNode> curBrainNode;

    // The rolled values, before any bonus.
    float AtkSpeed = 0; // thousandths of a firing per second
    float range = 0;    // world units
    float Decay_Rate = 0;
    float damageEffectcale = 0;
    int32_t Damage = 0;
    float CritProbility = 0;
    OrderedMap<std::string, int32_t> AnyDic;
    std::vector<SkillNodeProperty> listProperty_internal; // in display order

    // Between StartEffect and EndEffect.
    bool Effecting = false;
    // Dealt since the last battle began.
    int32_t LastWaveDamageSum = 0;
    OrderedSet<SkillNodeUnNormalEffectReason> AbnormalEffectReason;

    // Throws for an empty slot.
    const Velmora::CsvSkillNode& Row() const { return Require(CsvSkillNode); }
    SkillNodeEntry Entry() const;

    // Binds a new node to its row. The first form draws the seed.
    void SetCsvData(const Velmora::CsvSkillNode& row, DRandom& generator, int32_t levelCount);
    void SetCsvData(const Velmora::CsvSkillNode& row, int32_t seed, int32_t levelCount);

    // --- Links

    SkillNode* ParentNode() const { return parentNode; }
    void SetParentNode(SkillNode* parent);
    void SetChildNode(SkillNode& node, int32_t index);
    const std::vector<Ref<SkillNode>>& GetChildNode() const { return ChildNodes; }
    // The slots that are not empty.
    int32_t CurChildCount() const;
    // A copy of the children, without the empty slots.
    std::vector<Ref<SkillNode>> Children() const;

    bool IsConnectWithBrain() const { return connectWithBrain; }
    void SetIsConnectWithBrain(bool connected);

    // Called after the links have changed.
    virtual void AttachParentNode(SkillNode& parent);
    virtual void DetachFromParentNode(SkillNode& parent);
    virtual void AttachChildNode(SkillNode& /*child*/) {}
    virtual void DetachFromChildNode(SkillNode& /*child*/) {}

    // --- Battle

    // Overrides call these first. EndEffect may come for a node that never started.
    virtual void StartEffect();
    virtual void EndEffect();
    virtual void RemoveTask();

    virtual bool CanHitActor(const Actor* attacker, const Actor& target) const;
    virtual bool CanDamage(const Actor& target) const;
    // Deals this node's damage, or the given amount on its behalf. The battle may end inside the call.
    void ResolvesDamage(Actor* attacker, Actor& target) { ResolvesDamage(attacker, target, Damage); }
    void ResolvesDamage(Actor* attacker, Actor& target, int32_t damage);

    // True when no battle is running.
    static bool BattleEnd();

    // These include the holder's bonuses.
    float Range(const Actor* attacker) const;
    float RangeSquare(const Actor* attacker) const;
    // Seconds between firings.
    float GetInterval(const Actor* actor) const;
    float DamageEffectcale() const;

    // --- Warnings and properties

    void CalAbnormalReason();
    void AfterSetCharacterTalent() { CalAbnormalReason(); }

    // What GetValueProperty gives for a key that the node never rolled.
    static constexpr float MissingValue = -2147483648.0f;
    float GetValueProperty(const std::string& key) const;
    std::vector<SkillNodeProperty> ListProperty() const;

    // Relinks nodes that were read back through Sync.
    void AfterAllTreeNodeCreatDone(const OrderedMap<std::string, Ref<SkillNode>>& dic);
    // Tells this object from every other in the process.
    int32_t GetHashCode() const { return static_cast<int32_t>(Serial()); }
    std::string ToString() const;

protected:
    // Overrides call the base first and then draw their own values.
    virtual void SetCsvData_Internal(const Velmora::CsvSkillNode& row, DRandom& generator);
    virtual void OnBrainConnectionChanged() {}
    virtual void OnCriticalHit(Actor* /*attacker*/, Actor& /*target*/) {}

    void Sync() override;
    virtual void SyncNode();

    // Calls `action` on each child that is a T, in slot order. Slots are read as they are reached.
    template <class T, class Action>
    void ForEachChild(Action action) const
    {
        for (size_t slot = 0; slot < ChildNodes.size(); ++slot)
            if (T* child = ChildNodes[slot]->template As<T>())
                action(*child);
    }

private:
    void SetMaxChildCount(DRandom& generator);
    void SetBackConnect(DRandom& generator);
    void SetAbnormal(SkillNodeUnNormalEffectReason reason, bool present);
    float AnyPropertyValue(float rolled) const;

    Weak<SkillNode> parentNode;
    std::optional<std::string> parentNodeUID;
    std::vector<std::optional<std::string>> ChildNodeUIDs;
    bool connectWithBrain = false;
};

// What fills a slot that holds no organ. It has no row.
class EmptyNode final : public SkillNode {
public:
    EmptyNode(SkillNode& parent, Velmora::SkillBigNodeType accepts, int32_t index);

    int32_t ChildIndex;
};

} // namespace Velmora
