#pragma once

#include "nodegraph/NodeCount.h"
#include "nodegraph/SkillNode.h"
#include "shell/GameFwd.h"

namespace Velmora {

// The countdown of one interval trigger on one object.
class GameObjNodeCount final : public Countdown, public IPoolItem {
public:
    using Pool = ObjectPool<GameObjNodeCount>;

    Weak<SkillNode> intervalNode;

    void OnGet() override
    {
        intervalNode = nullptr;
        Restart(0);
    }
};

// Keeps the time of the interval triggers that ride on one bullet, beam, buff effect or summon, and reports the object
// to the hub whenever one is due.
class GameObjCount : public Object, public IPoolItem {
public:
    template <class T>
    using Pool = ObjectPool<T>;

    // The effector that made the object.
    Ref<SkillNode> reportNode;
    Ref<Actor> sender;
    Ref<Behaviour> MonoObj;
    // The triggers below the effector have changed.
    bool NeedUpDate = false;

    void AddInterNode(SkillNode& node);
    void UpDate(float deltaTime);
    void ClearCount();
    // Returns it to the pool of its kind.
    virtual void Release() = 0;

    void OnGet() override;
    void OnRelease() override;

private:
    virtual void Trigger(SkillNode& intervalNode) = 0;
    void OnConnectToBrain(Actor* player, SkillNode& node);
    void OnDisconnectFromBrain(Actor* player, SkillNode& node, BrainNode* brain);

    std::vector<GameObjNodeCount*> Counts;
    bool released = true;
};

// The counter for objects of class T.
template <class T>
class ObjWithTimeCount final : public GameObjCount {
public:
    void Release() override { Pool<ObjWithTimeCount>::I().Release(this); }

private:
    void Trigger(SkillNode& intervalNode) override;
};

using BulletWithTimeCount = ObjWithTimeCount<BulletObj>;
using AreaWithTimeCount = ObjWithTimeCount<AreaEffect>;
using ActorWithTimeCount = ObjWithTimeCount<ActorObj>;
using BuffWithTimeCount = ObjWithTimeCount<ActorEffectCtrl>;
using BeamWithTimeCount = ObjWithTimeCount<BeamObj>;

template <>
void BulletWithTimeCount::Trigger(SkillNode& intervalNode);
template <>
void AreaWithTimeCount::Trigger(SkillNode& intervalNode);
template <>
void ActorWithTimeCount::Trigger(SkillNode& intervalNode);
template <>
void BuffWithTimeCount::Trigger(SkillNode& intervalNode);
template <>
void BeamWithTimeCount::Trigger(SkillNode& intervalNode);

} // namespace Velmora
