#pragma once

#include "shell/GameFwd.h"

namespace Velmora {

// An actor's life, from the factory to its removal, and what it touches on the way.
struct ActorEvents {
    Event<Actor&> AfterCreateActor;
    void NotifyAfterCreateActor(Actor& actor) { AfterCreateActor(actor); }

    // A listener may replace a new enemy's `maxHP`; setting `changeRes` skips the level's hit-point scale.
    using DlgCreatActorWithMaxHP = Event<const CsvActor*, int&, bool&>;
    DlgCreatActorWithMaxHP OnCreatActorWithMaxHP;
    void NotifyOnCreatActorWithMaxHP(const CsvActor* csv, int& maxHP, bool& changeRes)
    {
        OnCreatActorWithMaxHP(csv, maxHP, changeRes);
    }

    // The actor joined the battle; the map scene builds its view.
    Event<Actor&> OnAddActor;
    void NotifyOnAddActor(Actor& actor) { OnAddActor(actor); }

    // Hit points reached zero. Clearing `die` keeps the actor from dying.
    using BeforeActorDieDelete = Event<Actor&, bool&>;
    BeforeActorDieDelete BeforeActorDie;
    void NotifyBeforeActorDie(Actor& actor, bool& die) { BeforeActorDie(actor, die); }

    // `attacker` and `node` are none when nobody is to be credited.
    Event<Actor&, Actor*, SkillNode*> OnActorDied;
    void NotifyOnActorDied(Actor& actor, Actor* attacker, SkillNode* node) { OnActorDied(actor, attacker, node); }

    // Comes after OnActorDied. Clearing `die` cancels the death: the actor lives on with one hit point.
    using DelegateInterceptDie = Event<Actor&, bool&>;
    DelegateInterceptDie DlgInterceptDie;
    void NotifyOnCheckInterceptDie(Actor& target, bool& die) { DlgInterceptDie(target, die); }

    Event<Actor&> AfterActorDied;
    void NotifyAfterActorDied(Actor& actor) { AfterActorDied(actor); }

    Event<Actor&> OnActorDiedCheckLevelEnd;
    void NotifyActorDiedCheckLevelEnd(Actor& actor) { OnActorDiedCheckLevelEnd(actor); }

    Event<Actor&> OnActorReBorn;
    void NotifyOnActorReBorn(Actor& actor) { OnActorReBorn(actor); }

    // `reason` is "die", "Die" (a different one), "noani", "sceneclear", "FarAway", "SummonDuration", "timeend" or
    // "skill".
    Event<Actor&, const std::string&> OnRemoveActor;
    void NotifyOnRemoveActor(Actor& actor, const std::string& reason) { OnRemoveActor(actor, reason); }

    // `actor2` is none when the other collider carries no actor. Whoever cares only for one actor listens to that
    // actor's `OwnColliderEnter` and `OwnColliderExit`, which are raised as part of these.
    Event<Actor&, Actor*> OnActorColliderEnter;
    void NotifyActorColliderEnter(Actor& actor1, Actor* actor2);

    Event<Actor&, Actor*> OnActorColliderStay;
    void NotifyActorColliderStay(Actor& actor1, Actor* actor2) { OnActorColliderStay(actor1, actor2); }

    Event<Actor&, Actor*> OnActorColliderExit;
    void NotifyActorColliderExit(Actor& actor1, Actor* actor2);

    // `tag` names what was touched, such as "deathring".
    Event<Actor&, const std::string&> OnActorTouchNoneActor;
    void NotifyActorTouchNoneActor(Actor& actor, const std::string& tag) { OnActorTouchNoneActor(actor, tag); }

    Event<Actor&> OnTrapDurationTimeEnd;
    void NotifyTrapDurationTimeEnd(Actor& trap) { OnTrapDurationTimeEnd(trap); }

    // Clearing `b` keeps the trap from triggering.
    using TrapTriggerCheckHandler = Event<Actor&, Actor&, bool&>;
    TrapTriggerCheckHandler OnTrapTriggerCheck;
    void NotifyTrapTriggerCheck(Actor& trap, Actor& by, bool& b) { OnTrapTriggerCheck(trap, by, b); }
};

} // namespace Velmora
