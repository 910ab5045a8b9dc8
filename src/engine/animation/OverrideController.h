#pragma once

#include "engine/animation/AnimatorController.h"

namespace Engine {

// Another controller's states with some of the clips replaced. `Clips()` lists the ones that really play.
class OverrideController final : public AnimatorController {
public:
    struct Override {
        Ref<AnimationClip> original;
        Ref<AnimationClip> replacement; // empty where the original still plays
    };

    // `overrides` has an entry for each of `base.Clips()`, in that order.
    OverrideController(const AnimatorController& base, std::vector<Override> overrides);

    const std::vector<Override>& Overrides() const { return m_overrides; }

private:
    std::vector<Override> m_overrides;
};

} // namespace Engine
