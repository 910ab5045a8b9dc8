#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

// Plays one clip at a time, and falls silent when it is disabled.
class AudioSource final : public Behaviour {
public:
    // What the next `Play` plays.
    Ref<AudioClip> clip;
    bool playOnEnable = false;

    // Starts `clip` from its beginning. Nothing without a clip or while the source is disabled.
    void Play();
    void Stop();
    void Pause();
    void UnPause();

    bool Loop() const { return m_loop; }
    // It may follow `Play`: a change starts the clip again unless it has been stopped.
    void SetLoop(bool loop);
    // 0 to 1.
    float Volume() const { return m_volume; }
    void SetVolume(float volume);
    // None plays at the source's own volume.
    AudioMixerGroup* Group() const { return m_group.Get(); }
    void SetGroup(AudioMixerGroup* group);

    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float Gain() const;
    void ApplyGain();
    void SetPaused(bool paused);

    Ref<AudioMixerGroup> m_group;
    float m_volume = 1;
    bool m_loop = false;
    AudioDevice::Voice m_voice = 0;
};

} // namespace Engine
