/*
 * Declares an effect that shoots rays from a sender at enemies around a centre, which is the
 * sender's place, a target's place or a given point.
 */
#pragma once

#include "nodegraph/effects/SkillEffectNode.h"

namespace Velmora {

// Strikes the enemies nearest to a point.
class RayEffectNode final : public SkillEffectNode, public IEffectWithPos {
public:
    float EffectRange = 0; // world units
    // The largest number of rays for one centre; at zero or below the node does nothing.
    int32_t EffectCount = 0;

    void Effect(Actor* sender) override;
    void Effect(Actor* sender, const ActorList& targets) override;
    void Effect(Actor* sender, Vector2 pos) override { Effect_Inside(sender, pos); }

    void StartEffect() override;
    void EndEffect() override;

private:
    void SetCsvData_Internal(const Velmora::CsvSkillNode& row, DRandom& generator) override;
    void Effect_Inside(Actor* sender, Vector2 center);
    void OnRaySkillHitActor(ActorRaySkill& ray, Actor& target);
};

} // namespace Velmora
