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
    for (const Layer& layer : m_layers) {
        for (const State& state : layer.states) {
            m_clips.push_back(state.clip);
        }
    }
}

AnimationClip* AnimatorController::FindClip(std::string_view clipName) const
{
    const auto found = std::ranges::find_if(m_clips, [&](const auto& clip) { return clip->Name() == clipName; });
    return found == m_clips.end() ? nullptr : found->Get();
}

} // namespace Engine
