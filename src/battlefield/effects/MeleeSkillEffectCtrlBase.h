#pragma once

#include "battlefield/effects/AttackEffect.h"
#include "shell/Updates.h"

namespace Velmora {

// The swing of a melee node. At one moment of it, it reports the actors in a rectangle, a circle or a sector, whatever
// their side. Scale and place it before Init.
class MeleeSkillEffectCtrlBase : public AttackEffect, public IUpdate {
public:
    Vector2 HitDir;
    Ref<Actor> Atker; // may be none
    Ref<MeleeEffectNode> SkillNode;

    virtual void Init(MeleeEffectNode& node, Actor* atker, Vector2 hitDir);
    // The hit. The effect may be back in its pool afterwards.
    void NotifySkillCal();
    void End() final;

    void OnCreate() override;
    void OnUpdate(float deltaTime) final;

protected:
    // A frame of the swing, for the kinds that no animator drives.
    virtual void Advance(float /*deltaTime*/) {}
    virtual void ReturnToPool() = 0;

private:
    const Velmora::SkillNode* AlphaNode() const override;
    std::vector<Ref<Actor>> FindTargets() const;
    void OnSkillNodeLoseEffect(Velmora::SkillNode& node);
};

} // namespace Velmora
