#pragma once

#include "engine/audio/AudioSource.h"
#include "shell/Prelude.h"

namespace Velmora {

// Plays the fixed clip of the AudioSource on its object, at one of the player's volume settings.
class AutoAudioPlayer : public Behaviour {
public:
    void Play();
    void Stop();
    virtual void SetVolume() = 0;

protected:
    AudioSource& Source() const;
};

class AutoMusicPlayer final : public AutoAudioPlayer {
public:
    void SetVolume() override;
    void OnCreate() override;
    void OnDestroy() override;
};

class AutoSoundEffectPlayer final : public AutoAudioPlayer {
public:
    void SetVolume() override;
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace Velmora
