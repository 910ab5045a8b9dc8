/*
 * Declares the node that hands out a buff, with one Effect overload for each kind of place it can
 * be aimed at: the sender, a list of actors, a point or a scene object.
 */
#pragma once

#include "nodegraph/effects/SkillEffectNode.h"

namespace Velmora {

// Puts its buff on actors. Below a diffuse trigger it lays an area or an aura that carries the buff.
class BuffEffectNode final : public SkillEffectNode,
                             public IEffectWithPos,
                             public IEffectWithTrans,
                             public IDynamicChangeRangeScale {
public:
    // Upper limit of layers for a buff. Buffs that an area of this node hands out use it too.
    int32_t Maxlayer = 0;

    bool IsAreaEffect() const;
    bool IsAuraEffect() const;
    // Also false without a sender or when the buff has no row.
    bool CanEffectActor(const Actor* sender, const Actor& actor) const override;

    void Effect(Actor* sender) override;
    void Effect(Actor* sender, const ActorList& targets) override;
    // Lays something only when IsAreaEffect is true.
    void Effect(Actor* sender, Vector2 pos) override;
    // Does nothing unless this is an aura and the object is active.
    void Effect(Actor* sender, SceneObject* trans) override;

    void StartEffect() override;
    void EndEffect() override;

private:
    void SetCsvData_Internal(const Velmora::CsvSkillNode& row, DRandom& generator) override;
    void TryBuff(Actor* sender, Actor& target);
    void LayArea(Actor* sender, Vector2 pos);
    void LayAura(Actor* sender, SceneObject& trans);

    void OnActorBuffResolveDamage(SkillNode* node, Actor* releaser, Actor& target, int damage);
    void OnActorDied(Actor& dead, Actor* attacker, SkillNode* killer);
    void OnRemoveActorBuff(ActorBuff& buff);
    // Defined in the source file, so it can be used only there.
    template <class Reported>
    void OnReport(SkillNode* reportNode, SkillNode* intervalNode, Actor* sender, Reported& object);
};

} // namespace Velmora
