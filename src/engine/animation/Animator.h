#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/Pose.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Plays a controller on its object and the nodes below it, in engine time, with or without a window.
//
// State callbacks and clip events come only from `Update`, never from the call that asks for a state. An exit is
// reported at a transition to another state or at the end of a clip that does not loop, after the clip's events.
// `Play`, a restart, a controller swap and deactivation cut a state short without one. Once enabled again, the
// animator starts from its entry states. While disabled it holds its pose.
class Animator final : public Behaviour {
public:
    // Scales the time of every layer; 0 pauses. Transitions still happen.
    float speed = 1;

    AnimatorController* Controller() const { return m_controller.Get(); }
    // Starts again from the entry states, also when it is the same controller.
    void SetController(AnimatorController* controller);

    bool HasState(std::string_view stateName, int layer = 0) const;
    // Puts a layer in a state, or restarts the current one; queries see it at once. Ignored on an inactive object.
    // An unknown name logs a warning.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
    AnimatorStateInfo CurrentState(int layer = 0) const;
    // None without a controller or on an inactive object.
    AnimationClip* CurrentClip(int layer = 0) const;

    // A trigger stays set until a transition uses it. It is ignored and cleared on an inactive object.
    void SetTrigger(std::string_view parameter);
    void ResetTrigger(std::string_view parameter);
    // A bool keeps its value through deactivation.
    void SetBool(std::string_view parameter, bool value);

    // Advances and poses; 0 brings a fresh animator up to date. Inside its own callbacks it does nothing.
    void Update(float seconds);
    // The loop's call, once a frame.
    static void UpdateAll(float seconds);
    // Lets go of the animators that have stopped since the last walk, as that walk does at its end.
    static void ForgetStopped() { SweepStopped(); }

    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Where one layer stands.
    struct Playhead {
        enum class Phase : uint8_t { Entering, Running, Exited };

        int state = 0;
        float time = 0; // runs of the clip
        Phase phase = Phase::Entering;
        // In a pose that only a parameter can take it out of, with no transition open: until a parameter is written,
        // an update has nothing to do for it.
        bool resting = false;
        // The state's clip drives nothing, as in the rest of a layer that plays only now and then. Found the first time
        // that it is posed in this entry: a clip's tracks never change.
        bool still = false;
        // Changes with every entry, so that a callback's interference is noticed.
        uint32_t entry = 0;
        // Of the state's clip, from the first time that it is posed in this entry.
        Pose::Binding binding = Pose::Unbound;
    };

    struct Parameter {
        std::string name;
        bool value = false;
        bool isTrigger = false;
    };

    struct Attachment {
        int layer = 0;
        int state = 0;
        StateBehaviours::Factory factory = nullptr;
        Ref<StateBehaviour> instance;
    };

    using StateCallback = void (StateBehaviour::*)(Animator&, const AnimatorStateInfo&, int);

    const AnimatorController::State& StateOf(int layer) const;
    bool HasLayer(int layer) const;
    bool IsCurrent(int layer, uint32_t entry) const;
    // For any change to a parameter, which may open a way out of a resting layer.
    void Wake();
    void Restart();
    void Enter(int layer, int state, float time);
    // These return false when a callback has taken the layer elsewhere.
    bool Report(int layer, StateCallback callback);
    bool ReportExit(int layer);
    bool FireEvents(int layer, float from, float to);

    void Advance(int layer, float seconds);
    // Takes the first transition whose condition holds; false when there is none. A transition from any state does
    // not restart the state that it leads to while a bool holds it open.
    bool Follow(int layer, const std::vector<AnimatorController::Transition>& transitions, bool fromAnyState = false);
    const AnimatorController::Transition*
    FirstOpen(int layer, const std::vector<AnimatorController::Transition>& transitions, bool fromAnyState) const;
    void ApplyPose();
    // Takes the animators that no longer run out of the list, leaving the others in their order.
    static void SweepStopped();
    // Asks for what an update reads of the animator itself, for a loop over many.
    void PrefetchHead() const;
    void Announce(const std::string& eventName);
    StateBehaviour& BehaviourOf(int layer, int state, StateBehaviours::Factory factory);
    // Of the controller's own parameters, by their index there.
    const Parameter* ParameterAt(int index) const;
    Parameter* FindParameter(std::string_view parameter);
    void SetParameter(std::string_view parameter, bool value, bool isTrigger);
    // Moves the values that are set from the parameters of one controller to those of the next.
    void Reassign(const AnimatorController* from, const AnimatorController* to);

    // What an update reads comes first, up to the pose: with the behaviour's own fields, three lines. The parameters
    // lie behind, as most updates ask for none.
    bool m_listed = false;
    bool m_updating = false;
    Ref<AnimatorController> m_controller;
    std::vector<Playhead> m_playheads;
    // Made on first use: most animators play no state that has behaviours.
    std::unique_ptr<std::vector<Attachment>> m_attachments;
    Pose m_pose;
    // The controller's parameters come first, in its order and with no name of their own, once any value is set;
    // names that it does not use follow, so that they are still there for a later controller.
    std::vector<Parameter> m_parameters;
    uint32_t m_entries = 0;
};

} // namespace Engine
