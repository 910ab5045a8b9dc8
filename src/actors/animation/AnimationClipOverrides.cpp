/*
 * Copies the pairs of an override controller at construction and searches them by clip name from
 * the front, so Set changes this copy and leaves the controller alone.
 */
#include "actors/animation/AnimationClipOverrides.h"

namespace Velmora {

AnimationClipOverrides::AnimationClipOverrides(const AnimatorController* controller)
{
    if (const auto* overriding = dynamic_cast<const OverrideController*>(controller))
        m_pairs = overriding->Overrides();
}

AnimationClip* AnimationClipOverrides::Get(std::string_view name) const
{
    for (const auto& [replaced, replacement] : m_pairs)
        if (replaced->Name() == name)
            return replacement;
    return nullptr;
}

// A name that no pair replaces changes nothing; no pair is added for it.
void AnimationClipOverrides::Set(std::string_view name, AnimationClip* clip)
{
    for (auto& [replaced, replacement] : m_pairs) {
        if (replaced->Name() == name) {
            replacement = clip;
            return;
        }
    }
}

std::vector<Ref<AnimationClip>> AnimationClipOverrides::GetAllOverrideClips() const
{
    std::vector<Ref<AnimationClip>> clips;
    // Pairs without a replacement are left out, so AnimatorMachine::Add can read each clip's name
    // without a null check.
    for (const auto& [replaced, replacement] : m_pairs)
        if (replacement)
            clips.push_back(replacement);
    return clips;
}

} // namespace Velmora
