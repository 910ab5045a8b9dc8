#pragma once

#include "nodegraph/effects/SkillEffectNode.h"

namespace Velmora {

// Shoots bullets.
class ProjectileNode final : public SkillEffectNode, public IEffectWithPos {
public:
    int32_t EmitterID = 0;
    int32_t bulletSpeed = 0; // hundredths of a unit per second
    int32_t PenetrateCount = 0;
    int32_t ChainCount = 0;
    int32_t BulletCount = 0;
    int32_t MaxBulletCount = 0; // alive at once

    int32_t BulletSpeed(const Actor* attacker) const;

    void Effect(Actor* sender) override;
    void Effect(Actor* sender, const ActorList& targets) override;
    void Effect(Actor* sender, Vector2 pos) override;
    // One shot, which neither aims at nor hits the follower.
    void Effect(Actor* sender, Actor* follower, Vector2 pos);

    void StartEffect() override;
    void EndEffect() override;

private:
    void SetCsvData_Internal(const Velmora::CsvSkillNode& row, DRandom& generator) override;
    void OnNotifyBulletHitActor(ProjectileHitActorDataWrap& hit);
    void OnGameobjectReportBullet(SkillNode* reportNode, SkillNode* intervalNode, Actor* sender, BulletObj& bullet);
};

} // namespace Velmora
