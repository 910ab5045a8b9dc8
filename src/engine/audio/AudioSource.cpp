/*
 * Drives one voice of the current device from a component's settings. Play stores the voice, and
 * later changes are sent to it without asking whether it still sounds, since a device ignores 0
 * and ended voices. Without a device the settings are still kept for the next Play.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/Fields.h"

namespace Engine {

void AudioSource::Bind(Fields& fields)
{
    Behaviour::Bind(fields);
    fields.Optional("clip", clip);
    fields.Optional("group", m_group);
    fields.Optional("volume", m_volume);
    fields.Optional("loop", m_loop);
    fields.Optional("playOnEnable", playOnEnable);
}

void AudioSource::OnEnable()
{
    if (playOnEnable) {
        Play();
    }
}

void AudioSource::OnDisable()
{
    Stop();
}

void AudioSource::Play()
{
    // Stopping first keeps the source to one voice, and leaves none when the conditions below
    // fail.
    Stop();
    if (AudioDevice* device = AudioDevice::Current(); device && clip && IsActiveAndEnabled()) {
        m_voice = device->Play(*clip, m_loop, Gain());
    }
}

void AudioSource::Stop()
{
    if (AudioDevice* device = AudioDevice::Current()) {
        device->Stop(m_voice);
    }
    m_voice = 0;
}

void AudioSource::Pause()
{
    SetPaused(true);
}

void AudioSource::UnPause()
{
    SetPaused(false);
}

void AudioSource::SetPaused(bool paused)
{
    if (AudioDevice* device = AudioDevice::Current()) {
        device->SetPaused(m_voice, paused);
    }
}

void AudioSource::SetLoop(bool loop)
{
    // The voice number stays after a clip ends by itself, so a changed loop setting restarts that
    // clip too.
    if (std::exchange(m_loop, loop) != loop && m_voice != 0) {
        Play();
    }
}

void AudioSource::SetVolume(float volume)
{
    m_volume = Clamp01(volume);
    ApplyGain();
}

void AudioSource::SetGroup(AudioMixerGroup* group)
{
    m_group = group;
    ApplyGain();
}

float AudioSource::Gain() const
{
    // A volume of 0.5 in a group with gain 0.4 plays at 0.2.
    return m_group ? m_volume * m_group->Gain() : m_volume;
}

void AudioSource::ApplyGain()
{
    if (AudioDevice* device = AudioDevice::Current()) {
        device->SetGain(m_voice, Gain());
    }
}

} // namespace Engine
