/*
 * Moves a pickup towards its follower a step per update and, once close enough, announces the
 * contact and removes the pickup. SetMagnet resets the flight and joins the update list, the
 * updates wait until StartMove, and Arrive ends the flight. Only OnRelease leaves the list.
 */
#include "actors/effects/ActorMagnetEffect.h"

#include "actors/Actor.h"
#include "actors/ActorManager.h"
#include "actors/view/ActorObj.h"
#include "shell/EventHub.h"
#include "shell/GameDriver.h"
#include "skills/mapobjects/SuppliesReward.h"

namespace Velmora {
namespace {

constexpr float ArrivalDistance = 0.5f;

bool IsHealthPickup(const Actor& pickup)
{
    // The first function that is an IMagnet settles the answer; later ones are not looked at.
    for (const Ref<MapActorFuncs>& func : pickup.MapFuncs)
        if (func->Is<IMagnet>())
            return func->Is<SuppliesReward>();
    return false;
}

} // namespace

void ActorMagnetEffect::SetMagnet(ActorObj& flyerView, ActorObj& followerView)
{
    MoveStart = false;
    MoveDone = false;
    flyer = flyerView;
    follower = followerView;
    OnGet();
}

void ActorMagnetEffect::OnGet()
{
    // SetMagnet calls this at each use, so the flag keeps a second call from registering twice.
    if (!std::exchange(m_updating, true))
        GameDriver::I().RegUpdate(*this, true);
}

void ActorMagnetEffect::OnRelease()
{
    if (std::exchange(m_updating, false))
        GameDriver::I().UnregSoleUpdate(*this);
}

void ActorMagnetEffect::OnUpdate(float seconds)
{
    if (!MoveStart || MoveDone || !follower)
        return;
    const Vector2 here = Owner().Position();
    const Vector2 goal = follower->Position();
    // The distance is taken before the step, so arrival is noticed one update after the last move.
    // At 20 units a second, 0.05 seconds cover 1 unit.
    if (Distance(here, goal) > ArrivalDistance)
        Owner().SetPosition(MoveTowards(here, goal, speed * seconds));
    else
        Arrive();
}

void ActorMagnetEffect::Arrive()
{
    // Set before the flyer is checked, so that the flight also ends when the pickup's view is
    // gone.
    MoveStart = false;
    MoveDone = true;
    if (!flyer)
        return;
    Actor& pickup = *flyer->Actor;
    const bool isHealth = IsHealthPickup(pickup);
    // A pickup pays once, on touch, and a short flight can be over before a physics step has seen one.
    if (!follower->Actor->IsDead())
        EventHub::I().NotifyActorColliderEnter(pickup, follower->Actor);
    ActorManager::I().RemoveActor(pickup, isHealth ? "skill" : "Die");
}

} // namespace Velmora
