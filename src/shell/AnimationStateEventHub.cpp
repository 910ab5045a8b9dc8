/*
 * Translates ended animation states into game events, and hangs skill attacks on the end of the
 * wind-up. Init subscribes Register to the state manager; Register lets only End through to
 * StateEnd, which picks the hub's event by the state's name. The AddSkillAttackStateEvent
 * overloads stand apart from that path: each stores a closure on the given actor broadcast, under
 * SkillPreMotionEnd, with what the attack will need.
 */
#include "shell/AnimationStateEventHub.h"

#include "actors/ActorManager.h"
#include "actors/animation/ActorAnimationStateEventBroadcast.h"
#include "actors/animation/AnimationStatesManager.h"
#include "shell/EventHub.h"

namespace Velmora {

void AnimationStateEventHub::Init()
{
    AnimationStatesManager::I().StatesChange += Handler(this, &AnimationStateEventHub::Register);
}

void AnimationStateEventHub::Register(const std::string& stateID, AnimationStatesStates state, const std::string& token)
{
    if (state == AnimationStatesStates::End)
        StateEnd(stateID, token);
}

// Most branches hand the token on as it is; Active looks the actor up first, because its event
// takes the actor itself. Skill, Skill1 and Skill2 share one event that carries only the token, so
// a handler cannot tell from it which of them ended.
void AnimationStateEventHub::StateEnd(const std::string& stateID, const std::string& token)
{
    namespace Name = AnimationStateName;
    EventHub& hub = EventHub::I();
    if (stateID == Name::Attack)
        hub.NotifyAttackEnd(token);
    else if (stateID == Name::Dodge)
        hub.NotifyDodgeRollEnd(token);
    else if (stateID == Name::Active)
        hub.NotifyChestOpen(ActorManager::I().GetActorByToken(token));
    else if (stateID == Name::Die)
        hub.NotifyOnDieAnimationEnd(token);
    else if (stateID == Name::Reborn)
        hub.NotifyOnRebornAnimationEnd(token);
    else if (stateID == Name::Born)
        hub.NotifyOnActorBornAnimationEnd(token);
    else if (stateID == Name::Skill || stateID == Name::Skill1 || stateID == Name::Skill2)
        hub.NotifyOnActorSkillAnimationEnd(token);
}

// The record's pool keeps it for good, so a reference may be stored.
void AnimationStateEventHub::AddSkillAttackStateEvent(ActorAnimationStateEventBroadcast& actorAnimationStateEvent,
                                                      EmitterAttackAniDelegate action, ProjectileDataWrap& wrap)
{
    // `wrap` is captured by reference, so the action sees it as it stands when the wind-up ends,
    // with the changes made since this call.
    actorAnimationStateEvent.AddAction(AnimationMotionEvent::SkillPreMotionEnd, [action = std::move(action), &wrap] {
        // Calling an empty std::function throws std::bad_function_call, so an empty action has to
        // be skipped.
        if (action)
            action(wrap);
    });
}

void AnimationStateEventHub::AddSkillAttackStateEvent(ActorAnimationStateEventBroadcast& actorAnimationStateEvent,
                                                      MeleeAttackAniDelegate action, const Ref<MeleeEffectNode>& node,
                                                      const Ref<Actor>& atker, Vector2 hitDir)
{
    // Both Refs and the direction are copied into the closure, which therefore does not depend on
    // the caller's variables.
    actorAnimationStateEvent.AddAction(AnimationMotionEvent::SkillPreMotionEnd,
                                       [action = std::move(action), node, atker, hitDir] {
                                           if (action)
                                               action(*node, atker.Get(), hitDir);
                                       });
}

void AnimationStateEventHub::AddSkillAttackStateEvent(ActorAnimationStateEventBroadcast& actorAnimationStateEvent,
                                                      AttackWithAreaAniDelegate action, const Ref<Skill>& form,
                                                      Vector2 pos, int groundID)
{
    // The position and the ground are copied now, so the action gets the values of this moment
    // however long the wind-up lasts.
    actorAnimationStateEvent.AddAction(AnimationMotionEvent::SkillPreMotionEnd,
                                       [action = std::move(action), form, pos, groundID] {
                                           if (action)
                                               action(*form, pos, groundID);
                                       });
}

} // namespace Velmora
