#pragma once

#include "skills/MapActorFuncs.h"

namespace Velmora {

// A map object that is used by touching it. Nothing here stops a second touch: a kind that acts once keeps its own
// flag.
class InteractSkill : public MapActorFuncs {
public:
    using MapActorFuncs::MapActorFuncs;

    bool canInteract = true; // until its effect has run
    Weak<Actor> onTouchActor;

    void OnAttach() override;
    void OnActorTouch(Actor& actor, Actor* by) override;

protected:
    // The toucher may be none.
    virtual bool CheckInteract(const Actor* /*actor*/) const { return true; }
    virtual void InteractEffect(Actor* /*actor*/) { AfterEffect(); }
    virtual void AfterEffect() { canInteract = false; }
    virtual void AfterExitTouch(Actor* /*actor*/) { onTouchActor.Reset(); }
    virtual void OnTouch(Actor* actor);
    virtual void OnExitTouch(Actor& actor1, Actor* actor2);
    // Any chest's opening animation has ended.
    virtual void OnChestOpen(Actor* /*actor*/) {}

    static bool IsPlayer(const Actor* actor);
};

// A map object that is used by touching it and then pressing the interact input.
class InteractNeedConfirm : public InteractSkill {
public:
    using InteractSkill::InteractSkill;

    void OnAttach() override;

protected:
    void OnTouch(Actor* actor) override;
    virtual void OnInteract();
};

} // namespace Velmora
