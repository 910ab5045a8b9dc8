#pragma once

#include "shell/GameFwd.h"

namespace Velmora {

// Starts and ends of actor animations. `uid` is the token of the actor or organ whose machine plays.
struct AnimationEvents {
    // Play the animation of an actor's new animation state on its view.
    Event<const std::string&, EntityState&> PlayActorStateAni;
    void NotifyPlayActorStateAni(const std::string& actorUID, EntityState& state)
    {
        PlayActorStateAni(actorUID, state);
    }

    // An actor's animation machine was paused (`freeze` true) or resumed.
    Event<const std::string&, bool> OnAnimationFreeze;
    void NotifyOnAnimationFreeze(const std::string& uid, bool freeze) { OnAnimationFreeze(uid, freeze); }

    Event<const std::string&> OnDodgeRollEnd;
    void NotifyDodgeRollEnd(const std::string& uid) { OnDodgeRollEnd(uid); }

    Event<const std::string&> OnAttackEnd;
    void NotifyAttackEnd(const std::string& uid) { OnAttackEnd(uid); }

    Event<const std::string&> OnDieAnimationEnd;
    void NotifyOnDieAnimationEnd(const std::string& uid) { OnDieAnimationEnd(uid); }

    Event<const std::string&> OnReBornAnimationEnd;
    void NotifyOnRebornAnimationEnd(const std::string& uid) { OnReBornAnimationEnd(uid); }

    // A view finished being reborn.
    Event<ActorObj&> OnAfterReBornAnimationEnd;
    void NotifyOnAfterReBornAnimationEnd(ActorObj& obj) { OnAfterReBornAnimationEnd(obj); }

    Event<const std::string&> OnActorBornAnimationEnd;
    void NotifyOnActorBornAnimationEnd(const std::string& uid) { OnActorBornAnimationEnd(uid); }

    Event<const std::string&> OnActorSkillAnimationEnd;
    void NotifyOnActorSkillAnimationEnd(const std::string& uid) { OnActorSkillAnimationEnd(uid); }

    // An "active" animation ended. `actor` is none when it has left the scene.
    Event<Actor*> OnChestOpen;
    void NotifyChestOpen(Actor* actor) { OnChestOpen(actor); }

    Event<Actor&> OnPlayerGainlootAni;
    void NotifyOnPlayerGainlootAni(Actor& actor) { OnPlayerGainlootAni(actor); }
};

} // namespace Velmora
