#pragma once

#include "engine/animation/Curve.h"
#include "engine/assets/Asset.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class Sprite;

// What a track drives. Offsets and the angle add to the node's rest value, and scales, colours and the intensity
// multiply it, so one clip suits many figures and leaves room for what code sets. The others replace it. The three
// kinds are listed in that order.
enum class AnimatedProperty : uint8_t {
    X,
    Y,
    Angle,
    ScaleX,
    ScaleY,
    Red,
    Green,
    Blue,
    Alpha,
    Intensity,
    Flash,
    Glow,
    Fill,
    Active,
    Sprite,
};

// A piece of motion: curves on the named nodes under an animator, and named events. Shared and never changed.
class AnimationClip final : public Asset {
public:
    struct Track {
        std::string node; // a name at any depth, perhaps with a path after it; empty for the animator's own object
        AnimatedProperty property = AnimatedProperty::X;
        Curve curve;
        std::vector<Ref<Sprite>> sprites; // of a sprite track, whose curve gives the index
    };

    struct Event {
        float time = 0; // share of the clip, 0 to 1
        std::string name;
    };

    // Curves are continuous; this only serves those who count a clip in frames.
    static constexpr float FrameRate = 60;

    AnimationClip(std::string name, float length, bool loop, std::vector<Track> tracks, std::vector<Event> events);
    ~AnimationClip() override;

    const std::string& Name() const { return m_name; }
    // Seconds. A clip of length 0 is a pose.
    float Length() const { return m_length; }
    bool Loops() const { return m_loop; }
    const std::vector<Track>& Tracks() const { return m_tracks; }
    // In rising time.
    const std::vector<Event>& Events() const { return m_events; }

private:
    std::string m_name;
    float m_length;
    bool m_loop;
    std::vector<Track> m_tracks;
    std::vector<Event> m_events;
};

} // namespace Engine
