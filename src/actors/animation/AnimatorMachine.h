#pragma once

#include "actors/animation/AnimationBaseMachine.h"

namespace Engine {
class Animator;
class SpriteRenderer;
} // namespace Engine

namespace Velmora {

// Plays states on the first animator of its view and flips the first sprite. It has a state for each clip that the
// animator's override controller replaces, so a creature has exactly the states that its controller lists.
class AnimatorMachine final : public AnimationBaseMachine {
public:
    std::string CurAniName;

    void Add() override;
    void Remove() override;

    float Speed() const override;
    void SetSpeed(float speed) override;
    void PlayStateAnimation(EntityState& state) override;
    void PlayAnimation(const std::string& aniName, int layer) override;
    // Clips are cut, not faded.
    void PlayCrossfade(const std::string& aniName, float crossFade, int layer) override;
    float GetAnimationLenth(const std::string& aniName) const override;
    void DoFlip(Vector2 dir) override;

private:
    void Init() override;

    Ref<Animator> m_animator;
    Ref<SpriteRenderer> m_body;
};

} // namespace Velmora
