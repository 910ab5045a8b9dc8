/*
 * Plays a strike on one actor from a pooled object. Init binds the skill and fixes time and place,
 * the animation event then calls Cal to report the hit, and OnUpdate counts down until End hands
 * the object back. ActorRaySkill is held from Init to OnRelease, so Init must run before the clip
 * can raise its event.
 */
#include "battlefield/effects/ActorRayEffect.h"

#include "actors/Actor.h"
#include "actors/animation/ActorAnimationStateEventBroadcast.h"
#include "battlefield/MapScene.h"
#include "data/assets/AssetManager.h"
#include "engine/animation/Animator.h"
#include "nodegraph/effects/RayEffectNode.h"
#include "shell/EventHub.h"
#include "shell/GameDriver.h"
#include "skills/attacks/ActorRaySkill.h"

namespace Velmora {

PoolItem<ActorRayEffect> ActorRayEffect::Pool::CreateNewOne(const std::string& groupName)
{
    const SceneObject* object = AssetManager::LoadRayEffect(groupName, true, MapScene::NotDestoryTran());
    if (!object)
        Fail("there is no ray effect \"{}\"", groupName);
    return object->Get<ActorRayEffect>();
}

void ActorRayEffect::OnCreate()
{
    AttackEffect::OnCreate();
    GameDriver::I().RegUpdate(*this, true);
    // The callback is stored on a child of this object, so it holds the effect weakly and does not
    // keep its own holder alive.
    Require(Owner().GetInChildren<ActorAnimationStateEventBroadcast>(true))
        .AddAction(AnimationMotionEvent::NotifySkillCal, [self = Weak<ActorRayEffect>(this)] { self->Cal(); });
}

void ActorRayEffect::Init(Velmora::ActorRaySkill& raySkill, SceneObject* followTrans, int layer)
{
    ActorRaySkill = raySkill;
    const AnimationClip* idle = Require(Animator->Controller()).FindClip("idle");
    if (!idle)
        Fail("the ray effect \"{}\" has no idle clip", Owner().name);
    DurationTime = idle->Length();
    Owner().SetPosition(followTrans ? followTrans->Position() : raySkill.Owner->Position());
    SetSortingOrder(layer);
    SetAlphaEffect();
}

const SkillNode* ActorRayEffect::AlphaNode() const
{
    return ActorRaySkill ? ActorRaySkill->ReleaseNode.Get() : nullptr;
}

void ActorRayEffect::Cal()
{
    // The skill's Owner is the actor reported as hit. A released effect has no skill, so active is
    // asked before the skill is followed.
    if (Actor* target = active ? ActorRaySkill->Owner.Get() : nullptr)
        EventHub::I().NotifyOnRaySkillHitActor(*ActorRaySkill, *target);
}

void ActorRayEffect::OnUpdate(float deltaTime)
{
    if (!active)
        return;
    // With an idle clip of 0.5 s and updates of 0.2 s this leaves 0.3, 0.1 and then -0.1, so the
    // third update ends the effect.
    DurationTime -= deltaTime;
    if (DurationTime <= 0)
        End();
}

void ActorRayEffect::End()
{
    if (active)
        GroupObjectPool<ActorRayEffect>::I().Release(*this);
}

void ActorRayEffect::OnRelease()
{
    AttackEffect::OnRelease();
    // Listeners receive the node of the skill, so the reference is dropped only after this call.
    EventHub::I().NofityOnRayEffectRelease(ActorRaySkill ? ActorRaySkill->ReleaseNode.Get() : nullptr, *this);
    ActorRaySkill.Reset();
}

} // namespace Velmora
