/*
 * Routes the owner's touch events to the overridable CheckInteract and InteractEffect. The plain
 * kind runs them at once; the confirmed kind only remembers the toucher and runs them when
 * OnInteract arrives. Leaving the collider clears onTouchActor by default, so a later input finds
 * nobody and does nothing.
 */
#include "skills/mapobjects/InteractSkill.h"

#include "progress/Player.h"
#include "shell/EventHub.h"

namespace Velmora {

void InteractSkill::OnAttach()
{
    MapActorFuncs::OnAttach();
    Listen(Require(Owner.Get()).OwnColliderExit, &InteractSkill::OnExitTouch);
    Listen(EventHub::I().OnChestOpen, &InteractSkill::OnChestOpen);
}

void InteractSkill::OnActorTouch(Actor& actor, Actor* by)
{
    if (IsOwner(&actor))
        OnTouch(by);
}

void InteractSkill::OnTouch(Actor* actor)
{
    onTouchActor = actor;
    if (CheckInteract(actor))
        InteractEffect(actor);
}

void InteractSkill::OnExitTouch(Actor& actor1, Actor* actor2)
{
    if (IsOwner(&actor1))
        AfterExitTouch(actor2);
}

bool InteractSkill::IsPlayer(const Actor* actor)
{
    // Without the null test, no toucher and no player would compare equal.
    return actor && actor == Player::GetPlayer();
}

void InteractNeedConfirm::OnAttach()
{
    InteractSkill::OnAttach();
    Listen(EventHub::I().OnInteract, &InteractNeedConfirm::OnInteract);
}

void InteractNeedConfirm::OnTouch(Actor* actor)
{
    onTouchActor = actor;
}

void InteractNeedConfirm::OnInteract()
{
    if (Actor* toucher = onTouchActor; toucher && CheckInteract(toucher))
        InteractEffect(toucher);
}

} // namespace Velmora
