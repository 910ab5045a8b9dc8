/*
 * Plays and stops the AudioSource of its object at the music or effect volume held in GameData.
 * Play sets the volume before it starts the sound. Between OnCreate and OnDestroy each subclass
 * also listens for changes to its own setting, so a sound that is already playing follows them.
 */
#include "ui/audio/AutoAudioPlayer.h"

#include "progress/saves/GameData.h"
#include "shell/EventHub.h"

namespace Velmora {

AudioSource& AutoAudioPlayer::Source() const
{
    return Require(Owner().Get<AudioSource>());
}

void AutoAudioPlayer::Play()
{
    SetVolume();
    Source().Play();
}

void AutoAudioPlayer::Stop()
{
    Source().Stop();
}

void AutoMusicPlayer::SetVolume()
{
    Source().SetVolume(GameData::I().MusicVolume);
}

void AutoMusicPlayer::OnCreate()
{
    EventHub::I().OnMusicUpdated += Handler(this, &AutoMusicPlayer::SetVolume);
}

void AutoMusicPlayer::OnDestroy()
{
    EventHub::I().OnMusicUpdated -= Handler(this, &AutoMusicPlayer::SetVolume);
}

void AutoSoundEffectPlayer::SetVolume()
{
    Source().SetVolume(GameData::I().SEVolume);
}

void AutoSoundEffectPlayer::OnCreate()
{
    EventHub::I().OnSEVolumeUpdated += Handler(this, &AutoSoundEffectPlayer::SetVolume);
}

void AutoSoundEffectPlayer::OnDestroy()
{
    EventHub::I().OnSEVolumeUpdated -= Handler(this, &AutoSoundEffectPlayer::SetVolume);
}

} // namespace Velmora
