#pragma once

#include "actors/animation/AnimationNames.h"
#include "framework/core/SingletonObj.h"
#include "shell/GameFwd.h"

namespace Velmora {

class ActorAnimationStateEventBroadcast;

// Turns the ends of actors' animation states into events of the hub. A token is the UID of the actor or organ.
class AnimationStateEventHub final : public SingletonObj<AnimationStateEventHub> {
public:
    using EmitterAttackAniDelegate = std::function<void(ProjectileDataWrap& wrap)>;
    using MeleeAttackAniDelegate = std::function<void(MeleeEffectNode& node, Actor* atker, Vector2 hitDir)>;
    using AttackWithAreaAniDelegate = std::function<void(Skill& form, Vector2 pos, int groundID)>;

    // Starts listening to the animation-state manager, for good.
    void Init();
    void Register(const std::string& stateID, AnimationStatesStates state, const std::string& token);
    // Most states end without an event.
    void StateEnd(const std::string& stateID, const std::string& token);

    // Each makes `action` the one thing that happens when the actor's wind-up ends. It may be empty.
    void AddSkillAttackStateEvent(ActorAnimationStateEventBroadcast& actorAnimationStateEvent,
                                  EmitterAttackAniDelegate action, ProjectileDataWrap& wrap);
    void AddSkillAttackStateEvent(ActorAnimationStateEventBroadcast& actorAnimationStateEvent,
                                  MeleeAttackAniDelegate action, const Ref<MeleeEffectNode>& node,
                                  const Ref<Actor>& atker, Vector2 hitDir);
    void AddSkillAttackStateEvent(ActorAnimationStateEventBroadcast& actorAnimationStateEvent,
                                  AttackWithAreaAniDelegate action, const Ref<Skill>& form, Vector2 pos, int groundID);
};

} // namespace Velmora
