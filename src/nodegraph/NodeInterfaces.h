#pragma once

// How the layers of a graph reach each other. Each kind of node implements the ways of firing that it answers to.
// A sender is the acting actor; it may be none, and may have left the room.

#include "nodegraph/NodeEvent.h"
#include "shell/Prelude.h"

namespace Velmora {

class Actor;

using ActorList = std::vector<Ref<Actor>>;

class ITriggerBase {
public:
    virtual ~ITriggerBase() = default;
};

// Fired by a brain's countdown, or by that of a summon or a supply.
class INoActorTrigger : public virtual ITriggerBase {
public:
    virtual void Trigger(Actor* sender) = 0;
};

// Fired at intervals wherever the parent's objects are.
class IIntervalPosTrigger : public virtual ITriggerBase {
public:
    virtual void TriggerWithPos(Actor* sender, Vector2 pos) = 0;
};

// The same, for children that follow the object.
class IIntervalTransTrigger : public virtual ITriggerBase {
public:
    virtual void TriggerWithTrans(Actor* sender, SceneObject* trans) = 0;
};

// Fired by what happens to the parent's hits and buffs.
class IActorEventTrigger : public virtual ITriggerBase {
public:
    virtual void TriggerEvent(Actor* sender, NodeEvent eve, const ActorList& actors) = 0;
};

class IEffectBase {
public:
    virtual ~IEffectBase() = default;
};

// Acts from the sender.
class INoActorEffect : public virtual IEffectBase {
public:
    virtual void Effect(Actor* sender) = 0;
};

// Acts on, or from, each of the targets.
class IActorEffect : public virtual IEffectBase {
public:
    virtual void Effect(Actor* sender, const ActorList& targets) = 0;
};

class IEffectWithPos : public virtual IEffectBase {
public:
    virtual void Effect(Actor* sender, Vector2 pos) = 0;
};

class IEffectWithTrans : public virtual IEffectBase {
public:
    virtual void Effect(Actor* sender, SceneObject* trans) = 0;
};

// A node that keeps time. SkillNodesTimeManager steps it while it is in effect.
class IUpdateNode {
public:
    virtual ~IUpdateNode() = default;
    virtual void UpDate(float deltaTime) = 0;
    // Starts its counters afresh for a new battle.
    virtual void ClearCount() = 0;
};

// What the HUD shows of a trigger that fills up.
class ICharge {
public:
    virtual ~ICharge() = default;
    virtual int32_t CurEnergy() const = 0;
    virtual int32_t MaxEnergy() const = 0;
};

// A node that takes something other than 1 of its brain's capacity.
class INodeCapacity {
public:
    virtual ~INodeCapacity() = default;
    virtual int32_t GetCapacity() const = 0;
};

enum class EnumDynamicScaleType : int32_t { None, ChangeBig, ChangeSmall };

// A node whose areas can grow or shrink, as its trigger says.
class IDynamicChangeRangeScale {
public:
    virtual ~IDynamicChangeRangeScale() = default;

    EnumDynamicScaleType ScaleType = EnumDynamicScaleType::None;
};

} // namespace Velmora
