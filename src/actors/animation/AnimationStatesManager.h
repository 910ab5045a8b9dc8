#pragma once

#include "actors/animation/AnimationNames.h"
#include "framework/core/SingletonObj.h"
#include "shell/Prelude.h"

namespace Velmora {

class AnimationBaseMachine;
class EntityState;

// Holds the animation machine of every actor and organ by its token, and rules on requests for a state: by the states'
// weights a request interrupts the running state, is queued behind it or is dropped. Calls with an unknown token do
// nothing and give none.
class AnimationStatesManager final : public SingletonObj<AnimationStatesManager> {
public:
    // (state id, phase, token). AnimationStateEventHub turns the ends into the game's events.
    Event<const std::string&, AnimationStatesStates, const std::string&> StatesChange;

    template <class T>
    T& CreatMachine(const std::string& token, SceneObject& obj)
    {
        T& machine = obj.GetOrAdd<T>();
        Adopt(token, machine);
        return machine;
    }
    void RemoveMachie(const std::string& token);
    AnimationBaseMachine* GetMachine(const std::string& token) const;

    // Gives the state that runs or was queued, or none when the request was refused. A duration of 0 is the clip's
    // length and a negative one has no end. A state that the machine lacks counts as ended inside this call.
    EntityState* SetMachineState(const std::string& token, const std::string& animationstateName,
                                 const AnimationStateAddFlag& addFlags = {}, float duration = 0);
    // The same, for a machine that the caller has found already.
    EntityState* SetMachineState(AnimationBaseMachine& machine, const std::string& animationstateName,
                                 const AnimationStateAddFlag& addFlags = {}, float duration = 0);
    // Switches without asking the running state.
    void ChangeState(AnimationBaseMachine* machine, EntityState* state);
    // Queues a state.
    EntityState* AddState(const std::string& token, const std::string& animationstateName);
    void ResetCurStateAni(const std::string& token);
    // Asks for "move" in the direction of `v`.
    void ActorMove(const std::string& token, Vector2 v, bool ignoreFreeze);
    void ActorMove(AnimationBaseMachine& machine, Vector2 v, bool ignoreFreeze);
    // Asks for "attack" towards the pointer.
    void ActorAttack(const std::string& token);

    EntityState* GetCurState(const std::string& token) const;
    std::string GetCurStateName(const std::string& token) const;
    EntityState* GetState(const std::string& token, const std::string& name) const;

    // One of AnimationDirection. Only left or right for a state without clips for up and down.
    static const std::string& GetAnimationDir(const AnimationBaseMachine& machine, const std::string& stateID,
                                              Vector2 dir);
    // None for an id without a row.
    static Ref<EntityState> CreatEntityState(const std::string& id);
    static void RemoveState(AnimationBaseMachine& machine, EntityState& state);
    static bool CheckStateName(const AnimationBaseMachine& machine, const std::string& name);

private:
    void Adopt(const std::string& token, AnimationBaseMachine& machine);
    EntityState* Request(AnimationBaseMachine& machine, const std::string& name, const AnimationStateAddFlag& flags,
                         float duration);
    // Request, for a state of the machine that the caller has found already.
    EntityState* Request(AnimationBaseMachine& machine, EntityState& wanted, const AnimationStateAddFlag& flags,
                         float duration);
    // GetAnimationDir, for a state that the machine has.
    static const std::string& DirectionOf(const EntityState& state, Vector2 dir);

    std::unordered_map<std::string, Ref<AnimationBaseMachine>> Machines; // never walked
};

} // namespace Velmora
