/*
 * Turns requests for a state into a switch, a place in the queue or a refusal. Calls by token
 * first look up the machine and calls by name the state; once both are found, the second Request
 * rules on them and leaves the switch itself to ChangeState. ActorMove and ActorAttack work out a
 * direction beforehand. ChangeState leaves the old state, announces and enters the new one, and
 * pauses it if time is frozen. AddState and direct calls of ChangeState pass by that ruling.
 */
#include "actors/animation/AnimationStatesManager.h"

#include "actors/animation/AnimationBaseMachine.h"
#include "actors/animation/AnimationStateKinds.h"
#include "data/CsvManager.h"
#include "data/rows/ActorRows.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "shell/AnimationStateEventHub.h"
#include "shell/EventHub.h"
#include "shell/GameDriver.h"

#include <algorithm>

namespace Velmora {
namespace {

// Degrees from +x between which an actor is seen from behind or from the front.
constexpr float UprightFrom = 44;
constexpr float UprightTo = 134;
// Compared with a squared length, so it stands for a speed or distance of about 0.00001.
constexpr float StandstillSqrLength = 9.99999944e-11f;

// Units ask for their walk or their rest in every step, which the machine has at hand. Other requests mostly ask for
// the state that runs already. A machine has one state of each id, so the running one is asked first, while it is still
// among them (a state taken out goes on running): that it is, is found by address, without reading the names of the
// others.
EntityState* StateNamed(const AnimationBaseMachine& machine, std::string_view id)
{
    if (id == AnimationStateName::Move)
        return machine.WalkState();
    if (id == AnimationStateName::Idle)
        return machine.RestState();
    EntityState* current = machine.CurState;
    const auto isCurrent = [&](const Ref<EntityState>& state) { return state.Get() == current; };
    // If the running state has been taken out, the search below decides, and it may find another
    // state of that id or none.
    if (current && current->ID == id && std::ranges::any_of(machine.States(), isCurrent))
        return current;
    return machine.FindState(id);
}

// Needs a running state. Both calls in Request come after it is known that there is one.
void Turn(AnimationBaseMachine& machine, const AnimationStateAddFlag& flags)
{
    EntityState& state = *machine.CurState;
    if (flags.Direction.empty() || !state.IsDirectional() || state.Direction() == flags.Direction)
        return;
    state.SetDirection(flags.Direction);
    // The state is not entered again on a turn, so ChangeState does not run and the listeners have
    // to be told from here.
    EventHub::I().NotifyPlayActorStateAni(machine.Token, state);
}

} // namespace

void AnimationStatesManager::Adopt(const std::string& token, AnimationBaseMachine& machine)
{
    // Runs even for an empty token: such a machine has its states but cannot be found by token
    // afterwards.
    machine.Add();
    machine.Token = token;
    if (token.empty())
        Log::Error("error id in CreatMachine");
    else
        Machines[token] = machine;
}

void AnimationStatesManager::RemoveMachie(const std::string& token)
{
    if (AnimationBaseMachine* machine = GetMachine(token)) {
        // Done before the erase, so the token still finds the machine while Remove runs.
        machine->Remove();
        Machines.erase(token);
    }
}

AnimationBaseMachine* AnimationStatesManager::GetMachine(const std::string& token) const
{
    const auto found = Machines.find(token);
    return found == Machines.end() ? nullptr : found->second.Get();
}

EntityState* AnimationStatesManager::SetMachineState(const std::string& token, const std::string& animationstateName,
                                                     const AnimationStateAddFlag& addFlags, float duration)
{
    AnimationBaseMachine* machine = GetMachine(token);
    return machine ? Request(*machine, animationstateName, addFlags, duration) : nullptr;
}

EntityState* AnimationStatesManager::SetMachineState(AnimationBaseMachine& machine,
                                                     const std::string& animationstateName,
                                                     const AnimationStateAddFlag& addFlags, float duration)
{
    return Request(machine, animationstateName, addFlags, duration);
}

EntityState* AnimationStatesManager::Request(AnimationBaseMachine& machine, const std::string& name,
                                             const AnimationStateAddFlag& flags, float duration)
{
    EntityState* wanted = StateNamed(machine, name);
    if (!wanted) {
        // Whoever waits for the end of a birth or a death must not wait for a clip that is not there.
        AnimationStateEventHub::I().StateEnd(name, machine.Token);
        return nullptr;
    }
    return Request(machine, *wanted, flags, duration);
}

// The cases are tried in order: a running state not yet near its end is only turned, a state that
// may interrupt is entered at once, and one that may not is queued if the running state is near
// its end and the queue is empty. What is left is refused with null, though its direction still
// turns the running state.
EntityState* AnimationStatesManager::Request(AnimationBaseMachine& machine, EntityState& wanted,
                                             const AnimationStateAddFlag& flags, float duration)
{
    const EntityState* current = machine.CurState;
    // Near its end the running state goes on to the checks below, so that asking for it again can
    // restart it or queue it behind itself.
    if (&wanted == current && !current->StateNearEnd()) {
        Turn(machine, flags);
        return &wanted;
    }
    if (!current || current->CanEnterThisState(wanted)) {
        // The state entered now takes the place of whatever was waiting.
        machine.NextState = nullptr;
        // Has to be set before ChangeState: Skill::OnEnter reads StateLenth from it, and the
        // freeze check there reads IgnoreFreeze.
        machine.AddFlag = flags;
        wanted.SetDuration(duration);
        ChangeState(&machine, &wanted);
        return &wanted;
    }
    // The queue has one place and the first to come keeps it: with "attack" waiting, a request for
    // "skill" that cannot interrupt is refused.
    if (current->StateNearEnd() && !machine.NextState) {
        // A state that has never run has no duration yet, and without one it would never end.
        if (wanted.Duration() == 0)
            wanted.SetDuration(duration);
        return machine.NextState = &wanted;
    }
    Turn(machine, flags);
    return nullptr;
}

void AnimationStatesManager::ChangeState(AnimationBaseMachine* machine, EntityState* state)
{
    if (!machine || !state) {
        Log::Error(" null state or null machine on ChangeState");
        return;
    }
    if (machine->IsRemoved())
        return;

    // Entering the state that already runs is a restart: OnEnter runs again, but there is no
    // OnExit and no Enter event.
    if (EntityState* current = machine->CurState; current != state) {
        if (current) {
            // A state without a direction of its own takes over that of the state it replaces, so
            // an actor heading "left" goes on facing that way. This must precede OnEnter, where
            // AttackState chooses its flip by it.
            if (state->Direction().empty())
                state->SetDirection(current->Direction());
            current->OnExit();
        }
        // Set before the event, so that listeners asking for the current state get the new one.
        machine->CurState = state;
        StatesChange(state->ID, AnimationStatesStates::Enter, machine->Token);
    }
    state->OnEnter();
    // Covers a state that starts while time already stands still.
    if (GameDriver::I().TimeFreeze() && !machine->IsIgnoreFreeze())
        machine->OnGameFreeze(true);
    // Read from the machine again, because the listeners and OnEnter above may have changed the
    // running state.
    if (machine->CurState)
        EventHub::I().NotifyPlayActorStateAni(machine->Token, *machine->CurState);
}

EntityState* AnimationStatesManager::AddState(const std::string& token, const std::string& animationstateName)
{
    EntityState* state = GetState(token, animationstateName);
    // Overwrites a state already waiting and asks neither for weights nor whether the running
    // state is near its end.
    if (state)
        state->Outer->NextState = state;
    return state;
}

void AnimationStatesManager::ResetCurStateAni(const std::string& token)
{
    if (EntityState* state = GetCurState(token))
        state->ResetAni();
}

void AnimationStatesManager::ActorMove(const std::string& token, Vector2 v, bool ignoreFreeze)
{
    if (AnimationBaseMachine* machine = GetMachine(token))
        ActorMove(*machine, v, ignoreFreeze);
}

void AnimationStatesManager::ActorMove(AnimationBaseMachine& machine, Vector2 v, bool ignoreFreeze)
{
    // So small a vector has no usable direction, and a directional state keeps the one it has.
    // From a non-directional state such as idle, or from none, the request still goes through.
    if (machine.CurState && machine.CurState->IsDirectional() && v.SqrLength() < StandstillSqrLength)
        return;
    if (EntityState* state = machine.WalkState())
        Request(machine, *state, {.Direction = DirectionOf(*state, v), .IgnoreFreeze = ignoreFreeze}, -1);
    else
        Request(machine, AnimationStateName::Move,
                {.Direction = AnimationDirection::Right, .IgnoreFreeze = ignoreFreeze}, -1);
}

void AnimationStatesManager::ActorAttack(const std::string& token)
{
    AnimationBaseMachine* machine = GetMachine(token);
    if (!machine)
        return;
    const Vector2 pointer = Require(Camera::Main()).ScreenToWorldPoint(Input::I().PointerPosition());
    // With the pointer at (3, 4) and the actor at (3, 1) the aim is (0, 1): Front for an attack
    // with upright clips, otherwise Left, since x is not above 0.
    const Vector2 aim = (pointer - machine->Owner().Position()).Normalized();
    const std::string& attack = AnimationStateName::Attack;
    Request(*machine, attack, {.Direction = GetAnimationDir(*machine, attack, aim)}, 0);
}

EntityState* AnimationStatesManager::GetCurState(const std::string& token) const
{
    const AnimationBaseMachine* machine = GetMachine(token);
    return machine ? machine->CurState.Get() : nullptr;
}

std::string AnimationStatesManager::GetCurStateName(const std::string& token) const
{
    // Null covers both an unknown token and a machine that runs nothing, so both give an empty
    // name.
    const EntityState* state = GetCurState(token);
    return state ? state->ID : std::string();
}

EntityState* AnimationStatesManager::GetState(const std::string& token, const std::string& name) const
{
    const AnimationBaseMachine* machine = GetMachine(token);
    return machine ? machine->FindState(name) : nullptr;
}

const std::string& AnimationStatesManager::GetAnimationDir(const AnimationBaseMachine& machine,
                                                           const std::string& stateID, Vector2 dir)
{
    const EntityState* state = machine.FindState(stateID);
    return state ? DirectionOf(*state, dir) : AnimationDirection::Right;
}

// Gives references to the constants of AnimationDirection, which outlive the call.
const std::string& AnimationStatesManager::DirectionOf(const EntityState& state, Vector2 dir)
{
    using namespace AnimationDirection;
    if (!state.HasUprightClips)
        return dir.x > 0 ? Right : Left;

    // The angle is measured from +x: below 44 is right, from 44 up to but not including 134 is
    // upright, and the rest is left. Within the upright part, the sign of y tells up from down.
    const float angle = AngleBetween(dir, Vector2::Right);
    if (angle < UprightFrom)
        return Right;
    if (angle < UprightTo)
        return dir.y > 0 ? Front : Back;
    return Left;
}

Ref<EntityState> AnimationStatesManager::CreatEntityState(const std::string& id)
{
    const CsvActorAnimationState* row = CsvManager::I().GetCsvActorAnimationState(id);
    // No message here: AnimatorMachine::Add tries the id of each override clip and passes over
    // those without a row. A row whose class name is unknown is logged below.
    if (!row)
        return nullptr;
    Ref<EntityState> state = AnimationVelmora::MakeState(row->className);
    if (!state) {
        Log::Error("can not find anistate id = {}", id);
        return nullptr;
    }
    state->ID = id;
    state->Weight = row->weight;
    return state;
}

void AnimationStatesManager::RemoveState(AnimationBaseMachine& machine, EntityState& state)
{
    machine.TakeOut(state);
}

bool AnimationStatesManager::CheckStateName(const AnimationBaseMachine& machine, const std::string& name)
{
    return machine.FindState(name) != nullptr;
}

} // namespace Velmora
