/*
 * Plays the states on an Animator and a SpriteRenderer found through the owner. Add makes the
 * states from the names of the controller's override clips and then lets the base class take over.
 * From there PlayStateAnimation picks a clip name and passes it through PlayCrossfade to
 * PlayAnimation.
 */
#include "actors/animation/AnimatorMachine.h"

#include "actors/animation/AnimationClipOverrides.h"
#include "actors/animation/AnimationStatesManager.h"
#include "actors/animation/AnimatorHelper.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora {

void AnimatorMachine::Init()
{
    m_animator = Owner().GetInChildren<Animator>();
    m_body = Owner().GetInChildren<SpriteRenderer>();
}

void AnimatorMachine::Add()
{
    const AnimationClipOverrides overrides(m_animator ? m_animator->Controller() : nullptr);
    for (const Ref<AnimationClip>& clip : overrides.GetAllOverrideClips()) {
        // Recorded even if no state comes of it, since HasClip searches this list when a directed
        // clip is chosen.
        ClipNames.push_back(clip->Name());
        const std::string id = AnimatorHelper::GetOverrideClipStateName(clip->Name());
        // "attack_left" and "attack_back" share the id "attack", so the second clip adds its name
        // but no second state.
        if (FindState(id))
            continue;
        if (const Ref<EntityState> state = AnimationStatesManager::CreatEntityState(id)) {
            state->Outer = this;
            TakeUp(state);
        }
    }
    AnimationBaseMachine::Add();
}

void AnimatorMachine::Remove()
{
    AnimationBaseMachine::Remove();
    // The object is pooled, and a speed left behind by Skill or Stop would carry over into its
    // next use.
    SetSpeed(1);
}

float AnimatorMachine::Speed() const
{
    return m_animator ? m_animator->speed : 1;
}

void AnimatorMachine::SetSpeed(float speed)
{
    if (m_animator)
        m_animator->speed = speed;
}

void AnimatorMachine::PlayStateAnimation(EntityState& state)
{
    AnimationBaseMachine::PlayStateAnimation(state);
    CurAniName = state.AniName = AnimatorHelper::GetStateAnimationClipName(state);
    PlayCrossfade(CurAniName, 0, 0);
}

void AnimatorMachine::PlayAnimation(const std::string& aniName, int layer)
{
    // A creature may have only directional clips for a state, and none for the moment before it has a direction.
    if (m_animator->HasState(aniName, layer))
        m_animator->Play(aniName, layer);
}

void AnimatorMachine::PlayCrossfade(const std::string& aniName, float /*crossFade*/, int layer)
{
    m_animator->Update(0);
    PlayAnimation(aniName, layer);
}

float AnimatorMachine::GetAnimationLenth(const std::string& aniName) const
{
    const AnimatorController* controller = m_animator ? m_animator->Controller() : nullptr;
    const AnimationClip* clip = controller ? controller->FindClip(aniName) : nullptr;
    return clip ? clip->Length() : 0;
}

void AnimatorMachine::DoFlip(Vector2 dir)
{
    if (!m_body) {
        Log::Error("{} has no sprite to flip", Owner().name);
        return;
    }
    m_body->flipY = false;
    // With x at 0, as when heading straight up, the body is not mirrored.
    m_body->flipX = dir.x > 0;
}

} // namespace Velmora
