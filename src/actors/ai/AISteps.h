#pragma once

#include "framework/states/StateMachine.h"
#include "shell/Prelude.h"

namespace Velmora {

class Actor;

// The keys of the values that behaviours keep on their states.
namespace AI::ActorState {
inline constexpr std::string_view ReadyToLeave = "ReadyToLeave";   // float seconds, on "attacking"
inline constexpr std::string_view CurrentTarget = "CurrentTarget"; // Ref<Actor>, on "findingTarget"
} // namespace AI::ActorState

// What a unit does on each tick in a state; behaviours are put together from these. A step holds its actor. Distances
// are Manhattan.
namespace AIExt {

using Step = std::function<void(State&, float)>;
using TargetGetter = std::function<Actor*()>;
using TargetCallback = std::function<void(Actor*)>;

// Reports the first living enemy in sight, in the room's order.
Step MakeFindingTarget(Actor& a, std::function<void(State&, Actor&)> onTarget);
// Marks the beat of attacks in the log; units hurt by touch alone. The clock runs on when the state is entered again.
Step MakeAttack(TargetGetter getTarget, float attackInterval, TargetCallback onTarget = {});
// Walks until the target is within attack range.
Step MakeChasing(Actor& a, TargetGetter getTarget, TargetCallback onTarget = {});
// Flees while the threat is within escape range.
Step MakeEscaping(Actor& a, TargetGetter getThreat, TargetCallback onThreat = {});
Step MakeMoveToDestination(Actor& a, std::function<Vector2()> getPoint);
// Walks to where its enemies stand thickest.
Step MoveToEnemysCenterPos(Actor& a);

// One tick of walking to a point.
void MoveToDestination(Actor& a, Vector2 point);
// One tick of chasing: walks towards the target while it is out of attack range, and stands while it is within.
void Chase(Actor& a, const Actor& target);
// Nearer than this, a unit has arrived.
inline constexpr float ArrivalDistance = 0.1f;

// Makes the transition fire `sec` seconds after its source state was entered.
StateTransition& Wait4Sec(StateTransition& transition, float sec);

} // namespace AIExt
} // namespace Velmora
