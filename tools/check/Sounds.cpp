#include "check/Checks.h"

#include "base/ScopeExit.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace Velmora::Check {

namespace {

constexpr int SampleRate = 44'100;
// Of 16-bit samples: 40 dB below the most, and the most.
constexpr int FaintestPeak = 328;
constexpr int FullScale = INT16_MAX;

// Decodes the file as the game's mixer does.
void CheckSound(Report& report, const AudioClip& clip)
{
    Mix_Chunk* chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(clip.Bytes().data(), static_cast<int>(clip.Bytes().size())), 1);
    if (!chunk)
        return report.Add(clip.sourceName, Mix_GetError());
    int peak = 0;
    const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
    for (size_t i = 0; i < chunk->alen / sizeof(int16_t); ++i)
        peak = std::max(peak, std::abs(samples[i]));
    Mix_FreeChunk(chunk);
    report.Expect(peak >= FaintestPeak, clip.sourceName, "is silent");
    report.Expect(peak < FullScale, clip.sourceName, "is clipped");
}

} // namespace

void CheckSounds(Content& content)
{
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, 1024) != 0)
        Fail("sounds cannot be decoded: {}", Mix_GetError());
    const ScopeExit close([] {
        Mix_CloseAudio();
        SDL_Quit();
    });
    for (const AssetEntry& entry : AssetStore::I().Entries())
        if (const auto* clip = entry.kind == "sound" ? dynamic_cast<AudioClip*>(content.Find(entry.name)) : nullptr)
            CheckSound(content.report, *clip);
}

} // namespace Velmora::Check
