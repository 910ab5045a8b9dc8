#pragma once

#include "battlefield/effects/MeleeSkillEffectCtrlBase.h"
#include "framework/pools/GroupObjectPool.h"

namespace Engine {
class ParticleSystem;
}

namespace Velmora {

class CsvMeleeEffect;

// An arc of particles that grows with the node's range, and hits at the share of its duration that its row gives.
class MeleeParticleCtrl final : public MeleeSkillEffectCtrlBase {
public:
    class Pool;

    void Init(MeleeEffectNode& node, Actor* atker, Vector2 hitDir) override;
    void AdJustParticleShapeWithRadius(float radius);

    void OnCreate() override;
    void OnGet() override;

private:
    void Advance(float deltaTime) override;
    void ReturnToPool() override;
    void HoldParticles(bool freeze);

    Ref<ParticleSystem> RangeEffectParticle;
    const CsvMeleeEffect* csv = nullptr;
    float duration = 0; // seconds, like the next two
    float count = 0;
    float caldamage_interval = 0;
    bool hasNotifyCalDamage = false;
};

// By the name of a template with a particle system.
class MeleeParticleCtrl::Pool final : public GroupObjectPool<MeleeParticleCtrl> {
protected:
    using GroupObjectPool::CreateNewOne;
    PoolItem<MeleeParticleCtrl> CreateNewOne(const std::string& groupName) override;
};

} // namespace Velmora
