/*
 * Declares the melee node; its Effect overloads differ only in where the swing happens.
 */
#pragma once

#include "nodegraph/effects/SkillEffectNode.h"

namespace Velmora {

// Sweeps an arc, a circle or a line.
class MeleeEffectNode final : public SkillEffectNode, public IEffectWithPos {
public:
    float Angle = 0; // degrees

    void Effect(Actor* sender) override;
    void Effect(Actor* sender, const ActorList& targets) override;
    void Effect(Actor* sender, Vector2 pos) override;

    void StartEffect() override;
    void EndEffect() override;

private:
    void SetCsvData_Internal(const Velmora::CsvSkillNode& row, DRandom& generator) override;
    // notAt is the actor standing at pos, which must not be aimed at; pass null if the swing
    // belongs to a bare point.
    void Sweep(Actor* sender, Vector2 pos, const Actor* notAt);
    // Answers the attack that Sweep announced.
    void OnMeleeHitActors(MeleeEffectNode& node, Actor* attacker, const ActorList& targets);
};

} // namespace Velmora
