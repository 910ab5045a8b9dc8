#pragma once

#include "engine/animation/OverrideController.h"
#include "shell/Prelude.h"

namespace Velmora {

// A copy of an override controller's pairs of replaced clip and replacement.
class AnimationClipOverrides {
public:
    // Empty for none, and for a controller that overrides no other.
    explicit AnimationClipOverrides(const AnimatorController* controller);

    // By the name of the replaced clip.
    AnimationClip* Get(std::string_view name) const;
    void Set(std::string_view name, AnimationClip* clip);
    std::vector<Ref<AnimationClip>> GetAllOverrideClips() const;

private:
    std::vector<OverrideController::Override> m_pairs;
};

} // namespace Velmora
