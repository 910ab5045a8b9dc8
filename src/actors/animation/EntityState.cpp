/*
 * Runs the life of one animation state. Entry resets the clock and plays the clip, Update adds
 * time, and a positive duration that runs out leads to End. End reports to AnimationStatesManager,
 * then enters the queued state or lets StateEnd choose. Speed, queue and token belong to the
 * machine behind Outer.
 */
#include "actors/animation/EntityState.h"

#include "actors/animation/AnimationBaseMachine.h"
#include "actors/animation/AnimationStatesManager.h"
#include "actors/animation/AnimatorHelper.h"

namespace Velmora {

void EntityState::SetDuration(float value)
{
    duration = value;
    if (value != 0)
        return;
    duration = ClipLength();
    // Caps only a duration taken from the clip: a clip of 1.2 s with a limit of 0.8 gives 0.8,
    // while a value passed in is kept as it is.
    if (const float limit = Outer->AddFlag.StateLenth.value_or(0); limit != 0)
        duration = std::min(duration, limit);
}

bool EntityState::StateNearEnd() const
{
    // With a duration of 1 s and frames of 0.02 s, this holds from an age of 0.98.
    return duration > 0 && age >= duration - Time::Delta();
}

void EntityState::SetDirection(const std::string& direction)
{
    if (!IsDirectional() || direction == m_direction)
        return;
    m_direction = direction;
    OnDirectionChanged();
}

void EntityState::OnEnter()
{
    IsEnd = false;
    age = 0;
    Outer->PlayStateAnimation(*this);
    // Called through a copy, so the callback may replace or clear the member while it runs.
    if (const auto action = Action_Exit)
        action();
}

void EntityState::OnExit()
{
    age = 0;
    SetDirection({});
    if (const auto action = Action_OnExit)
        action();
}

void EntityState::Pause()
{
    OrlSpeed = Outer->Speed();
    Outer->SetSpeed(0);
}

void EntityState::Restart(const std::string& /*reason*/)
{
    Outer->SetSpeed(OrlSpeed);
}

void EntityState::Update(float seconds)
{
    if (!Outer || IsEnd)
        return;
    age += seconds;
    if (duration > 0 && duration <= age)
        End();
}

void EntityState::ResetAni()
{
    age = 0;
    Outer->PlayStateAnimation(*this);
}

void EntityState::StateEnd()
{
    // Coming from End, the queue is already empty, so this goes to Idle.
    ChangeTo(Outer->NextState ? Outer->NextState->ID : AnimationStateName::Idle);
}

void EntityState::End()
{
    IsEnd = true;
    AnimationStatesManager& manager = AnimationStatesManager::I();
    // A copy, because a listener may hand the machine to another actor.
    const std::string token = Outer->Token;
    manager.StatesChange(ID, AnimationStatesStates::End, token);
    if (!Outer)
        return;
    if (const Ref<EntityState> next = std::exchange(Outer->NextState, nullptr))
        manager.ChangeState(Outer, next);
    else
        StateEnd();
}

void EntityState::ChangeTo(const std::string& id)
{
    if (EntityState* state = Outer->FindState(id))
        AnimationStatesManager::I().ChangeState(Outer, state);
}

float EntityState::ClipLength() const
{
    return Outer->GetAnimationLenth(AnimatorHelper::GetStateAnimationClipName(*this));
}

} // namespace Velmora
