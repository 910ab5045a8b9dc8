#pragma once

#include "shell/GameFwd.h"

namespace Velmora {

// Actor views joining and leaving the map scene, and the orders that logic sends to them.
struct ActorViewEvents {
    // A view finished its birth.
    Event<ActorObj&> OnAfterActorBorn;
    void NotifyOnAfterActorBorn(ActorObj& obj) { OnAfterActorBorn(obj); }

    Event<ActorObj&> OnActorObjAddToMapEnd;
    void NotifyActorObjAddToMapEnd(ActorObj& ao) { OnActorObjAddToMapEnd(ao); }

    // Attach the organ visuals to the player's view.
    Event<Player&> OnAddOrganEffect;
    void NotifyOnAddOrganEffect(Player& target) { OnAddOrganEffect(target); }

    // An organ object finished its die animation and is removed.
    Event<OrganObj&> OnRemoveOrganObj;
    void NotifyOnRenoveOrganObj(OrganObj& organ) { OnRemoveOrganObj(organ); }

    // A view still being born was removed when the scene's actors were cleared.
    Event<ActorObj&> OnRemoveBorningActor;
    void NotifyOnRemoveBorningActor(ActorObj& actor) { OnRemoveBorningActor(actor); }

    // The view is about to be removed.
    Event<ActorObj&> OnActorObjDestory;
    void NotifyOnActorObjDestory(ActorObj& actorObj) { OnActorObjDestory(actorObj); }

    // The view went back to its pool.
    Event<ActorObj&> OnAfterAtorDestory;
    void NotifyOnAfterAtorDestory(ActorObj& obj) { OnAfterAtorDestory(obj); }

    // Show the screen-edge indicator for a view.
    Event<ActorObj&> OnShowActorSceenEdge;
    void NotifyOnShowActorSceenEdge(ActorObj& actor) { OnShowActorSceenEdge(actor); }

    // Enemy AI moves an actor's view towards (x, y).
    Event<Actor&, float, float> OnNotifyActorAIMove;
    void NotifyActorAIMove(Actor& a, float x, float y) { OnNotifyActorAIMove(a, x, y); }

    // Enemy AI keeps an actor's view moving or stops it.
    Event<Actor&, bool> OnNotifyActorAIKeepMoving;
    void NotifyActorAIKeepMoving(Actor& a, bool b) { OnNotifyActorAIKeepMoving(a, b); }

    // Enemy AI makes an actor's view flee from (x, y).
    Event<Actor&, float, float> OnNotifyActorAIEscape;
    void NotifyActorAIEscape(Actor& a, float x, float y) { OnNotifyActorAIEscape(a, x, y); }

    Event<Actor&, bool> EnterPhasedState;
    void NotifyEnterPhasedState(Actor& actor, bool enter) { EnterPhasedState(actor, enter); }

    // Play the effect `name` on an actor.
    Event<Actor&, const std::string&, bool> OnAddActorEffect;
    void NotifyOnAddActorEffect(Actor& actor, const std::string& name, bool ignoreTimeFreeze)
    {
        OnAddActorEffect(actor, name, ignoreTimeFreeze);
    }

    // An actor was frozen or unfrozen by a buff.
    Event<Actor&, bool> OnActorFreeze;
    void NotifyOnActorFreeze(Actor& actor, bool freeze) { OnActorFreeze(actor, freeze); }

    // An actor is pushed back towards a position.
    Event<Actor&, Vector2> OnRepel;
    void NotifyOnRepel(Actor& target, Vector2 repelPos) { OnRepel(target, repelPos); }
};

} // namespace Velmora
