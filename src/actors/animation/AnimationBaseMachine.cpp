#include "actors/animation/AnimationBaseMachine.h"

#include "actors/animation/AnimatorHelper.h"
#include "engine/Prefetch.h"
#include "shell/EventHub.h"
#include "shell/GameDriver.h"

namespace Velmora {
namespace {

// The reason for which the game's time freeze pauses a machine.
const std::string SystemReason = "system";

} // namespace

EntityState* AnimationBaseMachine::FindState(std::string_view id) const
{
    for (const Ref<EntityState>& state : m_states)
        if (state->ID == id)
            return state;
    return nullptr;
}

void AnimationBaseMachine::TakeUp(Ref<EntityState> state)
{
    m_states.push_back(std::move(state));
    FindStepStates();
}

void AnimationBaseMachine::TakeOut(EntityState& state)
{
    RemoveFirst(m_states, &state);
    FindStepStates();
}

void AnimationBaseMachine::FindStepStates()
{
    m_walk = FindState(AnimationStateName::Move);
    m_rest = FindState(AnimationStateName::Idle);
}

void AnimationBaseMachine::Add()
{
    // Walking actors ask for a direction in every step, so that question is answered here once per use.
    for (const Ref<EntityState>& state : m_states) {
        state->HasUprightClips =
            HasClip(AnimatorHelper::GetStateAddDirectionName(state->ID, AnimationDirection::Front)) ||
            HasClip(AnimatorHelper::GetStateAddDirectionName(state->ID, AnimationDirection::Back));
    }
    IgnoreFreezeSwitch = false;
    remove = false;
    CurState = nullptr;
    NextState = nullptr;
    AddFlag = {};
}

void AnimationBaseMachine::Remove()
{
    // One of them may be ending right now; this tells it not to move on.
    for (const Ref<EntityState>& state : m_states)
        state->Outer = nullptr;
    m_states.clear();
    FindStepStates();
    ClipNames.clear();
    pauseReason.clear();
    CurState = nullptr;
    NextState = nullptr;
    IgnoreFreezeSwitch = false;
    remove = true;
}

void AnimationBaseMachine::Puase(const std::string& reason)
{
    if (!CurState || ListContains(pauseReason, reason))
        return;
    pauseReason.push_back(reason);
    if (pauseReason.size() > 1)
        return;
    CurState->Pause();
    EventHub::I().NotifyOnAnimationFreeze(Token, true);
}

void AnimationBaseMachine::Restart(const std::string& reason)
{
    if (!CurState)
        return;
    RemoveFirst(pauseReason, reason);
    if (!pauseReason.empty())
        return;
    CurState->Restart(SystemReason);
    EventHub::I().NotifyOnAnimationFreeze(Token, false);
}

void AnimationBaseMachine::OnGameFreeze(bool freeze)
{
    if (remove)
        return;
    IgnoreFreezeSwitch = freeze && IsIgnoreFreeze();
    if (!freeze)
        Restart(SystemReason);
    else if (!IgnoreFreezeSwitch)
        Puase(SystemReason);
}

void AnimationBaseMachine::PlayStateAnimation(EntityState& /*state*/)
{
    if (remove || !IsIgnoreFreeze() || IgnoreFreezeSwitch)
        return;
    IgnoreFreezeSwitch = true;
    Restart(SystemReason);
}

void AnimationBaseMachine::OnUpdate(float seconds)
{
    if (CurState)
        CurState->Update(seconds);
}

void AnimationBaseMachine::OnCreate()
{
    // An update reads the machine and the first line of its running state, which changes too often to be named to
    // the walk once.
    GameDriver::I().RegUpdateAskingAhead(*this, [](const IUpdate& update) {
        Engine::PrefetchBytes(static_cast<const AnimationBaseMachine&>(update).CurState.Get(), 1);
    });
    EventHub::I().OnGameFreeze += Handler(this, &AnimationBaseMachine::OnGameFreeze);
    Init();
}

void AnimationBaseMachine::OnEnable()
{
    // An animator that is shown again starts from its entry state.
    if (CurState)
        PlayStateAnimation(*CurState);
}

void AnimationBaseMachine::OnFrame()
{
    // The driver's list stands still during a freeze. The driver is asked first: outside a freeze, which is nearly
    // always, the machine's own fields are then not read at all.
    if (GameDriver::I().TimeFreeze() && IgnoreFreezeSwitch)
        OnUpdate(Time::Delta());
}

void AnimationBaseMachine::OnDestroy()
{
    GameDriver::I().RegUpdate(*this, false);
    EventHub::I().OnGameFreeze -= Handler(this, &AnimationBaseMachine::OnGameFreeze);
}

} // namespace Velmora
