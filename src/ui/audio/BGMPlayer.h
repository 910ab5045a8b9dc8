#pragma once

#include "engine/audio/AudioSource.h"
#include "shell/Prelude.h"
#include "ui/AudioType.h"

namespace Velmora {

class CsvAudio;

// The music: a looping title track, or an endless chain of battle tracks that avoids playing one twice running.
class BGMPlayer final : public Behaviour {
public:
    // None while nothing plays.
    const CsvAudio* CurBgm = nullptr;

    // Gives the clip, or none if the row's is missing.
    AudioClip* PlayBgm(const CsvAudio& csv);
    // These two leave music of their own kind playing.
    void PlayStartBgm();
    void PlayBattleBgm();
    // Keeps the volume of the track before.
    void PlayNextBattleBgm();
    void StopBgm();
    void StopStartBgm();
    void StopBattleBgm();

    // Half the setting, until it is recovered or the setting changes.
    void SetBgmVolumeLow();
    void RecoverBgmVolume();
    void SetMusicVolume();

    void OnCreate() override;

private:
    bool IsPlaying(AudioType type) const;
    AudioClip* Start(const CsvAudio& track, bool loop);
    void StartChain(const CsvAudio& track);
    Routine PlayNextAfter(float seconds);

    Ref<AudioSource> m_source;
};

} // namespace Velmora
