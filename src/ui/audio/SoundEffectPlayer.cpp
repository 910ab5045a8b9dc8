/*
 * Plays one sound effect per loan from a pool. A Play method loads the clip and PlayerSE starts
 * it, then OnFrame counts the time played and returns the player once the clip's length is
 * reached. Freezing pauses both the sound and that count, and OnRelease clears the state for the
 * next loan.
 */
#include "ui/audio/SoundEffectPlayer.h"

#include "data/assets/AssetManager.h"
#include "engine/audio/AudioClip.h"
#include "progress/saves/GameData.h"
#include "shell/EventHub.h"
#include "ui/audio/SoundManager.h"

namespace Velmora {

PoolItem<SoundEffectPlayer> SoundEffectPlayer::Pool::CreateNewOne()
{
    return AssetManager::LoadPoolItem<SoundEffectPlayer>("SEPlayer", true, &SoundManager::I().SoundEffectTrans());
}

void SoundEffectPlayer::OnCreate()
{
    m_source = &Require(Owner().Get<AudioSource>());
    EventHub::I().OnSEVolumeUpdated += Handler(this, &SoundEffectPlayer::SetSEVolume);
    EventHub::I().OnGameFreeze += Handler(this, &SoundEffectPlayer::OnGameFreeze);
}

void SoundEffectPlayer::OnDestroy()
{
    EventHub::I().OnSEVolumeUpdated -= Handler(this, &SoundEffectPlayer::SetSEVolume);
    EventHub::I().OnGameFreeze -= Handler(this, &SoundEffectPlayer::OnGameFreeze);
}

void SoundEffectPlayer::PlayEffect(const std::string& seName, bool freezeEnable)
{
    m_freezeEnable = freezeEnable;
    if (AudioClip* clip = AssetManager::LoadSoundEffectSync(seName, &Owner()))
        PlayerSE(*clip);
    else
        ReturnToPool();
}

void SoundEffectPlayer::PlaySEWithCountLimited(const std::string& seName, bool freezeEnable)
{
    PlayEffect(seName, freezeEnable);
    // A failed load has already sent the player back, and OnRelease cleared the clip, so nothing
    // is recorded. The guard is keyed by the clip's name but was asked with seName, so the limit
    // works only where the two are equal.
    if (const AudioClip* clip = m_source->clip.Get())
        SoundManager::I().AddOnPlayLimitedSE(clip->Name(), clip->Length());
}

void SoundEffectPlayer::PlayerSkillNodeSE(const std::string& nodesoundName, const std::string& buffName)
{
    AudioClip* clip = AssetManager::LoadSkillNodeSoundEffectSync(nodesoundName, buffName, &Owner());
    // The player has already left the pool at this point, so a refused sound has to give it back.
    if (!clip || !SoundManager::I().CanPlaySkillSE(clip->Name()))
        return ReturnToPool();
    m_freezeEnable = true;
    SoundManager::I().AddOnPlayLimitedSE(clip->Name(), clip->Length());
    PlayerSE(*clip);
}

void SoundEffectPlayer::PlayerSE(AudioClip& clip)
{
    m_source->clip = &clip;
    m_source->SetGroup(SoundManager::I().FindMatchingGroup(clip.Name(), AudioType::SoundEffect));
    SetSEVolume();
    m_source->Play();
}

void SoundEffectPlayer::StopPlay()
{
    // StopAllSE also reaches idle players, which must not be released a second time.
    if (active)
        ReturnToPool();
}

void SoundEffectPlayer::SetSEVolume()
{
    m_source->SetVolume(GameData::I().SEVolume);
}

void SoundEffectPlayer::OnFrame()
{
    // Frozen time is not counted, because the sound is paused too. With a clip of 0.25 s and
    // frames of 0.0625 s, four frames add up to the length and the fifth releases the player.
    if (!active || m_freezed || !m_source->clip)
        return;
    // Tested first, because the frame in which the sound began has not been played in full.
    if (m_elapsed >= m_source->clip->Length())
        ReturnToPool();
    else
        m_elapsed += Time::Delta();
}

void SoundEffectPlayer::OnGameFreeze(bool freeze)
{
    // Idle players stay subscribed, since the handlers last from OnCreate to OnDestroy. OnGet does
    // not clear m_freezed, so an idle player must not take it on.
    if (!active || !m_freezeEnable)
        return;
    m_freezed = freeze;
    if (freeze)
        m_source->Pause();
    else
        m_source->UnPause();
}

void SoundEffectPlayer::ReturnToPool()
{
    ObjectPool<SoundEffectPlayer>::I().Release(*this);
}

void SoundEffectPlayer::OnGet()
{
    active = true;
}

// Undoes all that a play has set, as OnGet only raises `active`. A leftover m_elapsed would end
// the next sound too early.
void SoundEffectPlayer::OnRelease()
{
    active = false;
    m_source->Stop();
    m_source->clip = nullptr;
    m_source->SetGroup(nullptr);
    m_freezeEnable = false;
    m_freezed = false;
    m_elapsed = 0;
}

} // namespace Velmora
