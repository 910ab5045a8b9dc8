/*
 * Plays one music track at a time on the AudioSource of its object. Each way of starting music
 * ends in Start, which cancels the pending routine and replaces the clip. Battle music goes
 * through StartChain, which also schedules the next random track for when this clip ends. CurBgm
 * tells the title and battle calls which kind was started last.
 */
#include "ui/audio/BGMPlayer.h"

#include "data/CsvManager.h"
#include "data/assets/AssetManager.h"
#include "data/rows/MetaRows.h"
#include "engine/audio/AudioClip.h"
#include "framework/random/DRandom.h"
#include "framework/random/Picks.h"
#include "progress/saves/GameData.h"
#include "shell/EventHub.h"
#include "ui/audio/SoundManager.h"

namespace Velmora {

namespace {

// A random row of that type whose clip is not `except`, or none.
const CsvAudio* PickTrack(AudioType type, const AudioClip* except = nullptr)
{
    // Rows are told apart by comparing `res` with the clip's name, so the two must agree for a
    // track to be left out.
    const auto fits = [=](const CsvAudio* row) { return row->type == type && !(except && row->res == except->Name()); };
    return FC::GetRamdomElemWithFilter(CsvManager::I().GetCsvAudios().Values(), fits, DRandom::I());
}

} // namespace

void BGMPlayer::OnCreate()
{
    m_source = &Require(Owner().Get<AudioSource>());
    EventHub::I().OnMusicUpdated += Handler(this, &BGMPlayer::SetMusicVolume);
}

AudioClip* BGMPlayer::PlayBgm(const CsvAudio& csv)
{
    SetMusicVolume();
    // The loop flag carries over from the track before: on after the title track, off after a
    // battle track. No follow-up is scheduled here.
    return Start(csv, m_source->Loop());
}

AudioClip* BGMPlayer::Start(const CsvAudio& track, bool loop)
{
    CurBgm = &track;
    // Otherwise the wait of an earlier battle track would run out later and cut this one off. In a
    // running chain this is reached from inside PlayNextAfter, so that routine should do nothing
    // after its last call.
    StopAllRoutines();
    m_source->Stop();
    m_source->clip = AssetManager::LoadMusicSync(track.res, &Owner());
    m_source->SetGroup(SoundManager::I().FindMatchingGroup(track));
    m_source->SetLoop(loop);
    m_source->Play();
    return m_source->clip.Get();
}

void BGMPlayer::PlayStartBgm()
{
    if (const CsvAudio* track = IsPlaying(AudioType::StartBgm) ? nullptr : PickTrack(AudioType::StartBgm)) {
        SetMusicVolume();
        Start(*track, true);
    }
}

void BGMPlayer::PlayBattleBgm()
{
    if (IsPlaying(AudioType::BattleBgm))
        return;
    if (const CsvAudio* track = PickTrack(AudioType::BattleBgm, m_source->clip.Get())) {
        SetMusicVolume();
        StartChain(*track);
    }
}

void BGMPlayer::PlayNextBattleBgm()
{
    const CsvAudio* track = PickTrack(AudioType::BattleBgm, m_source->clip.Get());
    // With a single battle track, leaving out the current clip finds nothing, so the second pick
    // allows a repeat.
    if (!track)
        track = PickTrack(AudioType::BattleBgm);
    if (track)
        StartChain(*track);
}

void BGMPlayer::StartChain(const CsvAudio& track)
{
    // Without a clip there is no length to wait for, and the chain ends.
    if (const AudioClip* clip = Start(track, false))
        StartRoutine(PlayNextAfter(clip->Length()));
}

Routine BGMPlayer::PlayNextAfter(float seconds)
{
    co_await WaitSeconds(seconds);
    PlayNextBattleBgm();
}

bool BGMPlayer::IsPlaying(AudioType type) const
{
    return CurBgm && CurBgm->type == type;
}

void BGMPlayer::StopBgm()
{
    if (!m_source->clip)
        return;
    // A wait left running would start the next battle track after the music was stopped.
    StopAllRoutines();
    m_source->Stop();
    m_source->clip = nullptr;
    CurBgm = nullptr;
}

void BGMPlayer::StopStartBgm()
{
    if (IsPlaying(AudioType::StartBgm))
        StopBgm();
}

void BGMPlayer::StopBattleBgm()
{
    if (IsPlaying(AudioType::BattleBgm))
        StopBgm();
}

void BGMPlayer::SetBgmVolumeLow()
{
    // A setting of 0.8 gives 0.4. Later tracks of a battle chain stay low, but a track started by
    // one of the other Play methods is back at the full setting.
    m_source->SetVolume(GameData::I().MusicVolume * 0.5f);
}

void BGMPlayer::RecoverBgmVolume()
{
    SetMusicVolume();
}

void BGMPlayer::SetMusicVolume()
{
    m_source->SetVolume(GameData::I().MusicVolume);
}

} // namespace Velmora
