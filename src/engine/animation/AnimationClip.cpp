/*
 * Builds a clip from its parts and puts its events in rising time.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/render/Sprite.h"

#include <algorithm>

namespace Engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop, std::vector<Track> tracks,
                             std::vector<Event> events)
    : m_name(std::move(name)), m_length(length), m_loop(loop), m_tracks(std::move(tracks)), m_events(std::move(events))
{
    // Stable, so events at the same time are announced in the order in which they were given.
    std::ranges::stable_sort(m_events, {}, &Event::time);
}

AnimationClip::~AnimationClip() = default;

} // namespace Engine
