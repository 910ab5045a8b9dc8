/*
 * Flattens a controller's layers into two lists as it is built: the clip of every state, and the
 * parameter names that transitions test. Each transition with a condition then carries an index
 * into the second list, while the searches by name give -1 or null when nothing matches.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

namespace Engine {

int AnimatorController::Layer::IndexOf(std::string_view stateName) const
{
    const auto found = std::ranges::find(states, stateName, &State::name);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

AnimatorController::AnimatorController(std::vector<Layer> layers) : m_layers(std::move(layers))
{
    // Resolved once here, so that an animator tries its transitions without comparing a single name.
    const auto resolve = [this](std::vector<Transition>& transitions) {
        for (Transition& transition : transitions) {
            if (transition.parameter.empty()) {
                transition.parameterIndex = -1;
                continue;
            }
            transition.parameterIndex = ParameterIndex(transition.parameter);
            if (transition.parameterIndex < 0) {
                // The size before the push is the index of the new name: with two names known, the
                // third gets 2, and a later transition that tests it finds 2 above.
                transition.parameterIndex = static_cast<int>(m_parameters.size());
                m_parameters.push_back(transition.parameter);
            }
        }
    };
    for (Layer& layer : m_layers) {
        resolve(layer.fromAnyState);
        for (State& state : layer.states) {
            // One entry for each state, so a clip that two states share is listed twice.
            m_clips.push_back(state.clip);
            resolve(state.immediate);
            resolve(state.atEnd);
        }
    }
}

int AnimatorController::ParameterIndex(std::string_view parameter) const
{
    const auto found = std::ranges::find(m_parameters, parameter);
    return found == m_parameters.end() ? -1 : static_cast<int>(found - m_parameters.begin());
}

AnimationClip* AnimatorController::FindClip(std::string_view clipName) const
{
    const auto found = std::ranges::find_if(m_clips, [&](const auto& clip) { return clip->Name() == clipName; });
    return found == m_clips.end() ? nullptr : found->Get();
}

} // namespace Engine
