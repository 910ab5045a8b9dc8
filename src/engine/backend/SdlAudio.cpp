/*
 * Plays clips through SDL_mixer and also decodes them to samples. The device keeps a slot for each
 * mixer channel and one more for a streamed clip; a voice is a running number stored in the slot
 * that it was given. Short clips are decoded whole and cached, and long ones are read from the
 * clip's bytes while they play. OpenSdlAudio opens the mixer before it creates the device, whose
 * destructor closes it again. SoundDecoder opens the mixer for itself, without an AudioDevice.
 */
#include "engine/backend/SdlAudio.h"

#include "base/Error.h"
#include "base/Log.h"
#include "base/Math.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <memory>
#include <unordered_map>

namespace Engine {

namespace {

constexpr int SampleRate = 44100;
constexpr int BufferFrames = 1024; // 23 ms
// The game's 25 effect players, and room for the sources of screens.
constexpr int Channels = 32;
// Seconds. A longer clip is decoded while it plays, and only one such plays at a time.
constexpr float LongestDecodedClip = 12;

int MixerVolume(float gain)
{
    // SDL_mixer's volume runs from 0 to 128, so a gain of 0.5 becomes 64.
    return RoundToInt(Clamp01(gain) * MIX_MAX_VOLUME);
}

SDL_RWops* Open(const AudioClip& clip)
{
    // Wraps the clip's own bytes without copying them, so the clip must outlive whatever reads
    // from this.
    return SDL_RWFromConstMem(clip.Bytes().data(), static_cast<int>(clip.Bytes().size()));
}

// 16-bit stereo at `SampleRate`, which every clip is converted to as it is decoded.
bool OpenMixer()
{
    return Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, BufferFrames) == 0;
}

// The whole clip, converted to the open mixer's format; null when it cannot be decoded.
Mix_Chunk* LoadChunk(const AudioClip& clip)
{
    // The 1 makes SDL_mixer close the reader, whether or not decoding succeeds.
    return Mix_LoadWAV_RW(Open(clip), 1);
}

class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice() { Mix_AllocateChannels(Channels); }

    ~SdlAudioDevice() override
    {
        // The order matters: channels stop before the samples they play are freed, and the mixer
        // closes only after both samples and stream are gone.
        Mix_HaltChannel(-1);
        CloseStream();
        m_decoded.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice Play(AudioClip& clip, bool loop, float gain) override
    {
        // A clip of exactly 12 seconds is still decoded. The mixer answers -1 when all its
        // channels are busy, while a long clip takes over the stream slot even if it is in use.
        const int slot = clip.Length() > LongestDecodedClip ? StreamSlot : Mix_GroupAvailable(-1);
        if (slot < 0) {
            return 0;
        }
        // The volume comes first, or the start of the clip could be mixed at that of the slot's last user.
        m_slots[slot] = {++m_lastVoice, gain};
        ApplyGain(slot);
        const int repeats = loop ? -1 : 0;
        // A clip that could not be decoded gives a null chunk, which the mixer refuses, so it ends
        // in the same warning.
        if (slot == StreamSlot ? !StartStream(clip, repeats) : Mix_PlayChannel(slot, Decoded(clip), repeats) < 0) {
            Log::Warning("cannot play the sound \"{}\": {}", clip.Name(), Mix_GetError());
            return 0;
        }
        return m_lastVoice;
    }

    void Stop(Voice voice) override
    {
        if (const int slot = SlotOf(voice); slot == StreamSlot) {
            CloseStream();
        } else if (slot >= 0) {
            Mix_HaltChannel(slot);
        }
    }

    void SetPaused(Voice voice, bool paused) override
    {
        if (const int slot = SlotOf(voice); slot == StreamSlot) {
            paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        } else if (slot >= 0) {
            paused ? Mix_Pause(slot) : Mix_Resume(slot);
        }
    }

    void SetGain(Voice voice, float gain) override
    {
        if (const int slot = SlotOf(voice); slot >= 0) {
            m_slots[slot].gain = gain;
            ApplyGain(slot);
        }
    }

    void SetMasterGain(float gain) override
    {
        m_masterGain = gain;
        // Goes up to and including the stream slot, which comes after the last channel.
        for (int slot = 0; slot <= StreamSlot; ++slot) {
            ApplyGain(slot);
        }
    }

private:
    // The slots before it are the mixer's channels.
    static constexpr int StreamSlot = Channels;

    struct Slot {
        Voice voice = 0;
        float gain = 0;
    };

    struct Samples {
        // Weak, so that the cache does not keep a clip alive.
        Weak<AudioClip> clip;
        std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk;
    };

    int SlotOf(Voice voice) const
    {
        // Unused slots hold 0, so a search for voice 0 would wrongly find one. A slot keeps its
        // number after its clip has ended, until Play gives it a new one and the old voice is no
        // longer found.
        for (int slot = 0; voice != 0 && slot <= StreamSlot; ++slot) {
            if (m_slots[slot].voice == voice) {
                return slot;
            }
        }
        return -1;
    }

    void ApplyGain(int slot)
    {
        const int volume = MixerVolume(m_slots[slot].gain * m_masterGain);
        slot == StreamSlot ? Mix_VolumeMusic(volume) : Mix_Volume(slot, volume);
    }

    Mix_Chunk* Decoded(AudioClip& clip)
    {
        auto found = m_decoded.find(clip.Serial());
        if (found == m_decoded.end()) {
            // Samples of clips that are gone are dropped only when a new clip is decoded.
            // Mix_FreeChunk stops a channel that is still playing them.
            std::erase_if(m_decoded, [](const auto& entry) { return !entry.second.clip; });
            // A failed decoding is cached as null too, so the clip is not decoded again at each
            // Play.
            Samples samples{&clip, {LoadChunk(clip), Mix_FreeChunk}};
            found = m_decoded.emplace(clip.Serial(), std::move(samples)).first;
        }
        return found->second.chunk.get();
    }

    bool StartStream(AudioClip& clip, int repeats)
    {
        CloseStream();
        // Held before loading, since the stream reads the clip's bytes for as long as it plays.
        m_streamedClip = &clip;
        m_stream = Mix_LoadMUS_RW(Open(clip), 1);
        return m_stream && Mix_PlayMusic(m_stream, repeats) == 0;
    }

    void CloseStream()
    {
        Mix_HaltMusic();
        // Lifts a pause made for this stream, so that it cannot carry over to the next.
        Mix_ResumeMusic();
        // The stream must go before the clip whose bytes it reads. Leaving null behind lets this
        // be called again with nothing open.
        Mix_FreeMusic(std::exchange(m_stream, nullptr));
        m_streamedClip.Reset();
    }

    std::array<Slot, Channels + 1> m_slots;
    std::unordered_map<uint64_t, Samples> m_decoded; // by the clip's serial number
    Mix_Music* m_stream = nullptr;
    Ref<AudioClip> m_streamedClip; // the sound thread reads its bytes
    // Only counts up, so a voice kept from long ago never matches a later one.
    Voice m_lastVoice = 0;
    float m_masterGain = 1;
};

} // namespace

void OpenSdlAudio()
{
    // The old device closes the mixer as it goes, so it must be gone before the mixer is opened
    // again.
    AudioDevice::Install(nullptr);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("no sound: {}", SDL_GetError());
        return;
    }
    if (!OpenMixer()) {
        Log::Info("no sound: {}", Mix_GetError());
        // No device exists yet whose destructor would do this.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    AudioDevice::Install(std::make_unique<SdlAudioDevice>());
}

SoundDecoder::SoundDecoder()
{
    // The dummy driver lets sounds be decoded on a machine without sound hardware.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!OpenMixer()) {
        Fail("sounds cannot be decoded: {}", Mix_GetError());
    }
}

SoundDecoder::~SoundDecoder()
{
    Mix_CloseAudio();
    // Shuts down all of SDL and not only its audio, so nothing else may still be using it.
    SDL_Quit();
}

DecodedSound SoundDecoder::Decode(const AudioClip& clip) const
{
    const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk{LoadChunk(clip), Mix_FreeChunk};
    if (!chunk) {
        throw Error(Mix_GetError());
    }
    DecodedSound sound;
    // Asks the mixer what it opened, as that is the format the samples were converted to.
    Mix_QuerySpec(&sound.rate, nullptr, &sound.channels);
    const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
    // The length is in bytes: 8 bytes are 4 samples, or 2 moments of stereo. They are copied
    // because the chunk is freed on return.
    sound.samples.assign(samples, samples + chunk->alen / sizeof(int16_t));
    return sound;
}

} // namespace Engine
