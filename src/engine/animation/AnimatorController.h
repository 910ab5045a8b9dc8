#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/assets/Asset.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The states that an animator can be in, each with its clip, and the ways between them. Layer 0 is the body; further
// layers play on top of it at the same time.
class AnimatorController : public Asset {
public:
    struct Transition {
        std::string parameter; // a trigger or a bool; empty for no condition
        bool wanted = true;
        int target = 0; // index of a state of the same layer
        // Into `Parameters()`, or -1 for no condition; the controller fills it in.
        int parameterIndex = -1;
    };

    struct State {
        std::string name;
        Ref<AnimationClip> clip; // never empty
        float speed = 1;
        std::vector<Transition> immediate;
        std::vector<Transition> atEnd; // tried when the clip, or one run of a looping clip, is over
        std::vector<StateBehaviours::Factory> behaviours;
    };

    struct Layer {
        std::vector<State> states; // the first is the entry state
        std::vector<Transition> fromAnyState;

        // -1 when there is no such state.
        int IndexOf(std::string_view stateName) const;
    };

    explicit AnimatorController(std::vector<Layer> layers);

    const std::vector<Layer>& Layers() const { return m_layers; }
    // The clip of every state, layer by layer.
    const std::vector<Ref<AnimationClip>>& Clips() const { return m_clips; }
    // The first clip of exactly that name, or none.
    AnimationClip* FindClip(std::string_view clipName) const;
    // Every name that a transition asks about, each once, in the order of first use.
    const std::vector<std::string>& Parameters() const { return m_parameters; }
    // -1 when no transition asks about it.
    int ParameterIndex(std::string_view parameter) const;

private:
    std::vector<Layer> m_layers;
    std::vector<Ref<AnimationClip>> m_clips;
    std::vector<std::string> m_parameters;
};

} // namespace Engine
