/*
 * Swaps clips in a copy of the base controller's layers, then builds the parent class from that
 * copy, so the base itself stays unchanged.
 */
#include "engine/animation/OverrideController.h"

namespace Engine {

namespace {

std::vector<AnimatorController::Layer> Overridden(std::vector<AnimatorController::Layer> layers,
                                                  const std::vector<OverrideController::Override>& overrides)
{
    size_t index = 0;
    for (AnimatorController::Layer& layer : layers) {
        for (AnimatorController::State& state : layer.states) {
            // The count runs on across layers, and `at` throws if there are fewer entries than
            // states.
            if (const Ref<AnimationClip>& replacement = overrides.at(index++).replacement) {
                state.clip = replacement;
            }
        }
    }
    return layers;
}

} // namespace

OverrideController::OverrideController(const AnimatorController& base, std::vector<Override> overrides)
    : AnimatorController(Overridden(base.Layers(), overrides)), m_overrides(std::move(overrides))
{
}

} // namespace Engine
