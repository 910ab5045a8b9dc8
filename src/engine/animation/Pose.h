#pragma once

#include "engine/animation/AnimationClip.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class SceneObject;

// The link between an animator's clips and the scene: one channel for each property that a played clip has driven.
// A channel knows its rest value and returns to it when no clip drives it. When code changes a driven property, that
// value becomes the new rest.
class Pose {
public:
    Pose();
    ~Pose();

    // Where the channels of a clip's tracks are listed. It stays good for as long as the pose.
    using Binding = uint32_t;
    static constexpr Binding Unbound = UINT32_MAX;

    // Finds the channels for the tracks of `clip`, making those that are new. Tracks for nodes or components that
    // `root` lacks are passed over, so a clip can be shared by figures with fewer parts.
    Binding Bind(SceneObject& root, AnimationClip& clip);
    // Lays `clip`, which `binding` bound, at a share of its length over what was mixed since the last `Apply`.
    void Mix(const AnimationClip& clip, Binding binding, float time);
    // Writes what was mixed, and rest values to the channels that nothing drove.
    void Apply();
    // Returns to the rest values, but shows and hides nothing: safe while the tree is being deactivated.
    void Relax();

    // For a loop over many poses: the first fetches the fields that a mix and a write read, the second the data that
    // they point to, the third what that points to.
    void PrefetchFields() const;
    void PrefetchChannels() const;
    void PrefetchTargets() const;

private:
    struct Channel;
    struct SpriteChannel;

    struct Link {
        int16_t channel;
        // Its track follows the same curve as the one before, which has a channel too: both scales of a part, say.
        bool repeats = false;
    };

    struct BoundClip {
        Ref<AnimationClip> clip;
        Binding firstLink;
    };

    int16_t ChannelFor(SceneObject& root, const AnimationClip::Track& track);
    // Calls `visit` with the index of each channel that may be driven or displaced, in order.
    template <class Visit>
    void EachAwake(Visit visit) const;

    // What a mix and a write read comes first; the clips, which only binding reads, last.
    // Sprites are kept apart, so that the many numbers of a pose lie close together.
    std::vector<Channel> m_channels;
    // The channel for each track of each clip, among the sprite channels for a sprite track and among the others for
    // the rest; -1 without a target.
    std::vector<Link> m_links;
    std::vector<SpriteChannel> m_spriteChannels;
    // A pose binds the clips of all its states, and most of their channels rest at any time: a write need not read
    // those. One bit for each of the first 64 channels, set for each that is driven or displaced; one that has come
    // to rest may keep its bit until the next write. The channels beyond are always read.
    uint64_t m_awake = 0;
    std::vector<BoundClip> m_clips;
};

} // namespace Engine
