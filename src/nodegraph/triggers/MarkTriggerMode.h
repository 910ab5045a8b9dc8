#pragma once

#include "nodegraph/triggers/SkillTriggerNode.h"
#include "shell/GameFwd.h"

namespace Velmora {

// Marks the enemies that its parent hits and fires where they end; one variant fires only on the parent's own kills.
class MarkTriggerMode final : public SkillTriggerNode {
public:
    void StartEffect() override;
    void EndEffect() override;

private:
    void CreateMark(Actor* releaser, Actor& target, const SkillNode* node);

    void OnBeforeBulletHitActor(ProjectileHitActorDataWrap& hit);
    void OnBeforeMeleeHitActors(MeleeEffectNode& node, Actor* atker, const ActorList& targets);
    void OnBeforeBeamHitActors(BeamSkill& beam, const ActorList& targets);
    void OnBeforeRaySkillHitActor(ActorRaySkill& ray, Actor& target);
    void OnBeforeAddActorBuff(ActorBuff& buff);
    void OnRemoveActorMark(ActorMark& mark);
    void OnActorDied(Actor& target, Actor* atker, SkillNode* node);
};

} // namespace Velmora
