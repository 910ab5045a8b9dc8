#include "engine/animation/Animator.h"

#include "base/Log.h"
#include "base/ScopeExit.h"
#include "engine/Prefetch.h"
#include "engine/animation/AnimationEventListener.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {

namespace {

// States that one update may pass through. It ends a ring of states that take no time.
constexpr int MostStatesPerUpdate = 8;

// Held, not watched: asking a Weak whether its animator lives reads one more scattered record for every animator in
// every frame. An animator that is destroyed is no longer active and enabled, so it leaves at the end of the next walk.
std::vector<Ref<Animator>>& Listed()
{
    static std::vector<Ref<Animator>> animators;
    return animators;
}

// The listed animators that have stopped since the list was last swept, some perhaps more than once. An animator
// stops only just before its OnDisable, so every other listed one still runs: a sweep need not read them.
std::vector<Animator*>& Stopped()
{
    static std::vector<Animator*> animators;
    return animators;
}

const std::vector<std::string>& ParametersOf(const AnimatorController* controller)
{
    static const std::vector<std::string> none;
    return controller ? controller->Parameters() : none;
}

} // namespace

void Animator::Bind(Fields& fields)
{
    Behaviour::Bind(fields);
    const Ref<AnimatorController> before = m_controller;
    fields.Optional("controller", m_controller);
    Reassign(before.Get(), m_controller.Get());
    fields.Optional("speed", speed);
    Restart();
}

void Animator::OnEnable()
{
    if (!std::exchange(m_listed, true)) {
        Listed().emplace_back(this);
    }
}

void Animator::OnDisable()
{
    // Listed, as it ran until now; the list holds it until the sweep.
    Stopped().push_back(this);
    // Rewinding here rather than on the way back lets any enable hook play a state, whatever the order of hooks.
    Restart();
    Wake();
    for (Parameter& parameter : m_parameters) {
        parameter.value = parameter.value && !parameter.isTrigger;
    }
    if (!Owner().IsActiveInHierarchy()) {
        m_pose.Relax();
    }
}

void Animator::SetController(AnimatorController* controller)
{
    const Ref<AnimatorController> before = std::exchange(m_controller, controller);
    Reassign(before.Get(), controller);
    Restart();
}

void Animator::Reassign(const AnimatorController* from, const AnimatorController* to)
{
    const std::vector<std::string>& before = ParametersOf(from);
    // An override shares its base's parameters, so swapping between them moves nothing.
    if (m_parameters.empty() || before == ParametersOf(to)) {
        return;
    }
    Wake();
    std::vector<Parameter> held = std::exchange(m_parameters, {});
    for (size_t i = 0; i < before.size(); ++i) {
        held[i].name = before[i];
    }
    for (const Parameter& parameter : held) {
        if (parameter.value) {
            SetParameter(parameter.name, true, parameter.isTrigger);
        }
    }
}

bool Animator::HasState(std::string_view stateName, int layer) const
{
    return HasLayer(layer) && m_controller->Layers()[layer].IndexOf(stateName) >= 0;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime)
{
    if (!Owner().IsActiveInHierarchy()) {
        return;
    }
    if (!HasState(stateName, layer)) {
        Log::Warning("the animator of \"{}\" has no state \"{}\"", Owner().name, stateName);
        return;
    }
    Enter(layer, m_controller->Layers()[layer].IndexOf(stateName), std::max(0.0f, normalizedTime));
}

AnimatorStateInfo Animator::CurrentState(int layer) const
{
    if (!HasLayer(layer)) {
        return {};
    }
    const AnimatorController::State& state = StateOf(layer);
    return {state.name, state.clip->Length(), m_playheads[layer].time, state.clip->Loops()};
}

AnimationClip* Animator::CurrentClip(int layer) const
{
    return HasLayer(layer) && Owner().IsActiveInHierarchy() ? StateOf(layer).clip.Get() : nullptr;
}

void Animator::SetTrigger(std::string_view parameter)
{
    SetParameter(parameter, Owner().IsActiveInHierarchy(), true);
}

void Animator::ResetTrigger(std::string_view parameter)
{
    SetParameter(parameter, false, true);
}

void Animator::SetBool(std::string_view parameter, bool value)
{
    SetParameter(parameter, value, false);
}

const Animator::Parameter* Animator::ParameterAt(int index) const
{
    return index >= 0 && index < std::ssize(m_parameters) ? &m_parameters[index] : nullptr;
}

Animator::Parameter* Animator::FindParameter(std::string_view parameter)
{
    if (const int index = m_controller ? m_controller->ParameterIndex(parameter) : -1; index >= 0) {
        return index < std::ssize(m_parameters) ? &m_parameters[index] : nullptr;
    }
    const size_t own = ParametersOf(m_controller.Get()).size();
    const auto others =
        std::ranges::subrange(m_parameters.begin() + std::min(own, m_parameters.size()), m_parameters.end());
    const auto found = std::ranges::find(others, parameter, &Parameter::name);
    return found == others.end() ? nullptr : &*found;
}

void Animator::SetParameter(std::string_view parameter, bool value, bool isTrigger)
{
    Wake();
    if (Parameter* found = FindParameter(parameter)) {
        found->value = value;
        found->isTrigger = isTrigger;
        return;
    }
    if (!value) {
        return;
    }
    const size_t own = ParametersOf(m_controller.Get()).size();
    if (m_parameters.size() < own) {
        m_parameters.reserve(own + 1);
        m_parameters.resize(own);
    }
    if (const int index = m_controller ? m_controller->ParameterIndex(parameter) : -1; index >= 0) {
        m_parameters[index] = {{}, value, isTrigger};
    } else {
        m_parameters.push_back({std::string(parameter), value, isTrigger});
    }
}

void Animator::UpdateAll(float seconds)
{
    // By index: an animator that a callback enables joins the list and is posed before it is first drawn.
    std::vector<Ref<Animator>>& animators = Listed();
    const auto at = [&](size_t i) { return i < animators.size() ? animators[i].Get() : nullptr; };
    for (size_t i = 0; i < animators.size(); ++i) {
        if (const Animator* ahead = at(i + PrefetchDistance)) {
            ahead->PrefetchHead();
        }
        if (const Animator* later = at(i + PrefetchDistance / 2)) {
            PrefetchLines(later->m_playheads);
            Prefetch(later->m_attachments.get());
            later->m_pose.PrefetchChannels();
        }
        if (const Animator* soon = at(i + PrefetchDistance / 4)) {
            soon->m_pose.PrefetchTargets();
            if (soon->m_attachments) {
                Prefetch(*soon->m_attachments);
            }
        }
        // The behaviours that the next one's callbacks go to, now that the list of them has arrived.
        if (const Animator* next = at(i + 1); next && next->m_attachments) {
            for (const Attachment& attachment : *next->m_attachments) {
                Prefetch(attachment.instance.Get());
            }
        }
        Animator* animator = animators[i].Get();
        Guarded("an animator", [&] { animator->Update(seconds); });
    }
    SweepStopped();
}

void Animator::SweepStopped()
{
    std::vector<Animator*>& stopped = Stopped();
    if (stopped.empty()) {
        return;
    }
    // Those that run again keep their places, and an animator that stopped twice leaves once.
    std::erase_if(stopped, [](Animator* animator) {
        return animator->IsActiveAndEnabled() || !std::exchange(animator->m_listed, false);
    });
    // The others are found by address, which reads the list and none of the animators in it. A few stop in a frame,
    // among hundreds listed: one bit for each of them, chosen by the address, passes over nearly all the rest at once.
    // When a whole room stops, nearly every bit is set, so the addresses are sorted and searched by halves: a frame
    // in which thousands stop still costs about as much as one walk of the list.
    const auto bitOf = [](const Animator* animator) {
        return uint64_t{1} << (reinterpret_cast<uintptr_t>(animator) / sizeof(Animator) % 64);
    };
    uint64_t bits = 0;
    for (const Animator* animator : stopped) {
        bits |= bitOf(animator);
    }
    std::ranges::sort(stopped);
    std::erase_if(Listed(), [&](const Ref<Animator>& animator) {
        return (bits & bitOf(animator.Get())) != 0 && std::ranges::binary_search(stopped, animator.Get());
    });
    stopped.clear();
}

void Animator::Update(float seconds)
{
    if (m_updating || !IsActiveAndEnabled()) {
        return;
    }
    m_updating = true;
    const ScopeExit done([this] { m_updating = false; });

    for (int layer = 0; HasLayer(layer) && IsActiveAndEnabled(); ++layer) {
        // A layer at rest has nothing to do until a parameter is written.
        for (int passed = 0; passed < MostStatesPerUpdate && !m_playheads[layer].resting; ++passed) {
            Advance(layer, passed == 0 ? seconds * speed : 0);
            if (!HasLayer(layer) || !IsActiveAndEnabled() || m_playheads[layer].phase != Playhead::Phase::Entering) {
                break;
            }
        }
    }
    if (IsActiveAndEnabled()) {
        ApplyPose();
    }
}

void Animator::Advance(int layer, float seconds)
{
    const AnimatorController::State& state = StateOf(layer);
    if (m_playheads[layer].phase == Playhead::Phase::Entering) {
        m_playheads[layer].phase = Playhead::Phase::Running;
        if (!Report(layer, &StateBehaviour::OnStateEnter)) {
            return;
        }
    }
    if (Follow(layer, m_controller->Layers()[layer].fromAnyState, true) || Follow(layer, state.immediate)) {
        return;
    }

    const AnimationClip& clip = *state.clip;
    // A pose that leads nowhere by itself, such as the rest of a layer that plays only now and then, waits for a
    // parameter: until one is written, its updates have nothing to do.
    if (clip.Length() == 0 && state.atEnd.empty() && state.behaviours.empty()) {
        m_playheads[layer].resting = true;
        return;
    }
    // A pose has no end, unless the state leads somewhere from it.
    bool ended = !state.atEnd.empty();
    if (clip.Length() > 0) {
        const float from = m_playheads[layer].time;
        const float end = clip.Loops() ? std::floor(from) + 1 : 1;
        float to = from + std::max(0.0f, seconds * state.speed) / clip.Length();
        ended = to >= end && (!clip.Loops() || FirstOpen(layer, state.atEnd, false));
        to = ended ? end : to;
        m_playheads[layer].time = to;
        if (!clip.Events().empty() && !FireEvents(layer, from, to)) {
            return;
        }
    }
    if (m_playheads[layer].phase == Playhead::Phase::Running && !state.behaviours.empty() &&
        !Report(layer, &StateBehaviour::OnStateUpdate)) {
        return;
    }
    if (ended && (clip.Loops() || clip.Length() == 0 || ReportExit(layer))) {
        Follow(layer, state.atEnd);
    }
}

bool Animator::Follow(int layer, const std::vector<AnimatorController::Transition>& transitions, bool fromAnyState)
{
    // Most states have no way out but at the end, and most layers none from any state.
    if (transitions.empty()) {
        return false;
    }
    const AnimatorController::Transition* transition = FirstOpen(layer, transitions, fromAnyState);
    if (!transition) {
        return false;
    }
    // The trigger that opened it is used up.
    if (transition->parameterIndex >= 0 && transition->parameterIndex < std::ssize(m_parameters)) {
        Parameter& parameter = m_parameters[transition->parameterIndex];
        parameter.value = parameter.value && !parameter.isTrigger;
        Wake();
    }
    if (transition->target == m_playheads[layer].state || ReportExit(layer)) {
        Enter(layer, transition->target, 0);
    }
    return true;
}

const AnimatorController::Transition*
Animator::FirstOpen(int layer, const std::vector<AnimatorController::Transition>& transitions, bool fromAnyState) const
{
    for (const AnimatorController::Transition& transition : transitions) {
        if (transition.parameterIndex < 0) {
            return &transition;
        }
        const Parameter* parameter = ParameterAt(transition.parameterIndex);
        const bool value = parameter && parameter->value;
        // A bool would restart its state in every frame for as long as it holds.
        const bool isThere = fromAnyState && transition.target == m_playheads[layer].state;
        if (value == transition.wanted && (!isThere || (value && parameter->isTrigger))) {
            return &transition;
        }
    }
    return nullptr;
}

bool Animator::FireEvents(int layer, float from, float to)
{
    const AnimationClip& clip = *StateOf(layer).clip;
    if (clip.Events().empty() || to <= from) {
        return true;
    }
    const uint32_t entry = m_playheads[layer].entry;
    const bool throughEnd = !clip.Loops() && to >= 1;
    const int lastRun = clip.Loops() ? FloorToInt(to) : 0;
    // The run before is included for the sake of an event at its very end.
    for (int run = std::max(FloorToInt(from) - 1, 0); run <= lastRun; ++run) {
        for (const AnimationClip::Event& event : clip.Events()) {
            const float time = static_cast<float>(run) + event.time;
            if (time >= from && (time < to || throughEnd)) {
                Announce(event.name);
                if (!IsCurrent(layer, entry)) {
                    return false;
                }
            }
        }
    }
    return true;
}

void Animator::Announce(const std::string& eventName)
{
    bool known = false;
    // By index: a listener may add a behaviour.
    for (size_t i = 0; i < Owner().Behaviours().size(); ++i) {
        if (auto* listener = Owner().Behaviours()[i]->As<AnimationEventListener>()) {
            known |= listener->OnAnimationEvent(eventName);
        }
    }
    if (!known) {
        Log::Warning("nothing on \"{}\" knows the animation event \"{}\"", Owner().name, eventName);
    }
}

bool Animator::ReportExit(int layer)
{
    if (std::exchange(m_playheads[layer].phase, Playhead::Phase::Exited) == Playhead::Phase::Exited ||
        StateOf(layer).behaviours.empty()) {
        return true;
    }
    // A callback that disables the animator leaves the clip's last pose standing.
    const uint32_t entry = m_playheads[layer].entry;
    ApplyPose();
    return IsCurrent(layer, entry) && Report(layer, &StateBehaviour::OnStateExit);
}

bool Animator::Report(int layer, StateCallback callback)
{
    const Playhead playhead = m_playheads[layer];
    for (const StateBehaviours::Factory factory : StateOf(layer).behaviours) {
        StateBehaviour& behaviour = BehaviourOf(layer, playhead.state, factory);
        Guarded("a state behaviour", [&] { (behaviour.*callback)(*this, CurrentState(layer), layer); });
        if (!IsCurrent(layer, playhead.entry)) {
            return false;
        }
    }
    return true;
}

StateBehaviour& Animator::BehaviourOf(int layer, int state, StateBehaviours::Factory factory)
{
    if (!m_attachments) {
        m_attachments = std::make_unique<std::vector<Attachment>>();
    }
    for (const Attachment& attachment : *m_attachments) {
        if (attachment.layer == layer && attachment.state == state && attachment.factory == factory) {
            return *attachment.instance;
        }
    }
    m_attachments->push_back({layer, state, factory, factory()});
    return *m_attachments->back().instance;
}

void Animator::ApplyPose()
{
    for (int layer = 0; HasLayer(layer); ++layer) {
        Playhead& playhead = m_playheads[layer];
        if (playhead.still) {
            continue;
        }
        AnimationClip& clip = *StateOf(layer).clip;
        if (clip.Tracks().empty()) {
            playhead.still = true;
            continue;
        }
        if (playhead.binding == Pose::Unbound) {
            playhead.binding = m_pose.Bind(Owner(), clip);
        }
        m_pose.Mix(clip, playhead.binding, clip.Loops() ? playhead.time - std::floor(playhead.time) : playhead.time);
    }
    m_pose.Apply();
}

void Animator::PrefetchHead() const
{
    const auto* head = reinterpret_cast<const std::byte*>(this);
    PrefetchLines(this, static_cast<size_t>(reinterpret_cast<const std::byte*>(&m_pose) - head));
    m_pose.PrefetchFields();
}

const AnimatorController::State& Animator::StateOf(int layer) const
{
    return m_controller->Layers()[layer].states[m_playheads[layer].state];
}

bool Animator::HasLayer(int layer) const
{
    return layer >= 0 && layer < std::ssize(m_playheads);
}

bool Animator::IsCurrent(int layer, uint32_t entry) const
{
    return HasLayer(layer) && m_playheads[layer].entry == entry;
}

void Animator::Wake()
{
    for (Playhead& playhead : m_playheads) {
        playhead.resting = false;
    }
}

void Animator::Restart()
{
    m_playheads.resize(m_controller ? m_controller->Layers().size() : 0);
    for (int layer = 0; HasLayer(layer); ++layer) {
        Enter(layer, 0, 0);
    }
}

void Animator::Enter(int layer, int state, float time)
{
    m_playheads[layer] = {state, time, Playhead::Phase::Entering, false, false, ++m_entries};
}

} // namespace Engine
