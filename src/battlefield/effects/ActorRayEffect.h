#pragma once

#include "battlefield/effects/AttackEffect.h"
#include "framework/pools/GroupObjectPool.h"
#include "shell/Updates.h"

namespace Velmora {

// A strike on one actor. It stays where that actor stood, lasts as long as its "idle" clip, and hits at the clip's
// event NotifySkillCal.
class ActorRayEffect final : public AttackEffect, public IUpdate {
public:
    class Pool;

    Ref<Velmora::ActorRaySkill> ActorRaySkill;

    // `layer` is the sorting order of the struck actor's view.
    void Init(Velmora::ActorRaySkill& raySkill, SceneObject* followTrans, int layer);
    void Cal();
    void End() override;

    void OnCreate() override;
    void OnRelease() override;
    void OnUpdate(float deltaTime) override;

private:
    const SkillNode* AlphaNode() const override;

    float DurationTime = 0; // seconds left
};

class ActorRayEffect::Pool final : public GroupObjectPool<ActorRayEffect> {
protected:
    using GroupObjectPool::CreateNewOne;
    PoolItem<ActorRayEffect> CreateNewOne(const std::string& groupName) override;
};

} // namespace Velmora
