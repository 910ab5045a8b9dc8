/*
 * Builds the callbacks that behaviours run on each tick of a state. The moving steps ask for their
 * target or point afresh on each tick, so they follow it as it changes. They send two orders,
 * first the point and then whether to keep moving. The attack step keeps time, partly in its
 * closure and partly in the state's data.
 */
#include "actors/ai/AISteps.h"

#include "actors/Actor.h"
#include "actors/ActorExt.h"
#include "actors/ai/AIExt.h"
#include "battlefield/MapRoomData.h"

namespace Velmora::AIExt {
namespace {

constexpr float FirstAttackDelay = 0.1f;
constexpr float AttackHoldSeconds = 0.5f;

Actor* Look(const TargetGetter& getTarget, const TargetCallback& onTarget)
{
    Actor* target = getTarget();
    // The callback also hears of a null target.
    if (onTarget)
        onTarget(target);
    return target;
}

} // namespace

Step MakeFindingTarget(Actor& a, std::function<void(State&, Actor&)> onTarget)
{
    return [self = Ref(&a), onTarget = std::move(onTarget)](State& state, float) {
        for (const Ref<Actor>& other : Require(self->Map()).Actors) {
            if (other.Get() != self.Get() && !other->IsDead() && ActorExt::IsEnemy(*self, *other) &&
                ActorExt::Distance(*self, *other) < self->SightRange) {
                onTarget(state, *other);
                return;
            }
        }
    };
}

Step MakeAttack(TargetGetter getTarget, float attackInterval, TargetCallback onTarget)
{
    // Starts 0.1 s short of a full interval: with an interval of 1 the clock begins at 0.9, so the
    // first beat comes after 0.1 s.
    return [=, clock = attackInterval - FirstAttackDelay](State& state, float seconds) mutable {
        // Counts during the hold too, so a hold of 0.5 s within an interval of 1 s does not delay
        // the next beat.
        clock += seconds;
        if (const float hold = state.GetData<float>(AI::ActorState::ReadyToLeave); hold > 0) {
            state.SetData(AI::ActorState::ReadyToLeave, std::max(hold - seconds, 0.0f));
            return;
        }
        if (clock < attackInterval)
            return;
        // Reset before the target is checked, so a beat without a living target still costs a full
        // interval.
        clock = 0;
        if (const Actor* target = Look(getTarget, onTarget); target && !target->IsDead()) {
            Log::Info("attacking {}", target->TID);
            state.SetData(AI::ActorState::ReadyToLeave, AttackHoldSeconds);
        }
    };
}

Step MakeChasing(Actor& a, TargetGetter getTarget, TargetCallback onTarget)
{
    return [=, self = Ref(&a)](State&, float) {
        if (const Actor* target = Look(getTarget, onTarget))
            Chase(*self, *target);
    };
}

void Chase(Actor& a, const Actor& target)
{
    NotifyActorAIMove(a, target.x, target.y);
    NotifyActorAIKeepMoving(a, !ActorExt::IsInRange(a, target, a.AttackRange));
}

Step MakeEscaping(Actor& a, TargetGetter getThreat, TargetCallback onThreat)
{
    return [=, self = Ref(&a)](State&, float) {
        if (const Actor* threat = Look(getThreat, onThreat)) {
            NotifyActorAIEscape(*self, threat->x, threat->y);
            NotifyActorAIKeepMoving(*self, ActorExt::IsInRange(*self, *threat, self->EscapeRange));
        }
    };
}

void MoveToDestination(Actor& a, Vector2 point)
{
    NotifyActorAIMove(a, point.x, point.y);
    NotifyActorAIKeepMoving(a, ActorExt::Distance(a.Pos(), {point.x, point.y}) > ArrivalDistance);
}

Step MakeMoveToDestination(Actor& a, std::function<Vector2()> getPoint)
{
    return [self = Ref(&a), getPoint = std::move(getPoint)](State&, float) { MoveToDestination(*self, getPoint()); };
}

Step MoveToEnemysCenterPos(Actor& a)
{
    return MakeMoveToDestination(a, [self = Ref(&a)] { return ActorExt::GetEnemysCenterPosInPlayerSight(*self); });
}

StateTransition& Wait4Sec(StateTransition& transition, float sec)
{
    // Shared because the three callbacks are separate closures over one countdown. With `sec` 4
    // and ticks of 0.5 it reaches 0 after eight ticks, and a reset puts it back to 4.
    const auto left = std::make_shared<float>(sec);
    return transition.OnReset([=] { *left = sec; })
        .OnTimeElapsed([=](float seconds) { *left -= seconds; })
        .When([=](State&) { return *left <= 0; });
}

} // namespace Velmora::AIExt
