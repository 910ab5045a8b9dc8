/*
 * Exercises clips, mixer groups, sources and output devices without making a sound. Clips are
 * built in memory as WAV bytes, and a recording device stands in for the hardware where a test
 * must see which voices and gains a source asks for. The last test opens the SDL device on its
 * dummy driver instead. The installed device is global, so the tests that install one take it away
 * again.
 */
#include "base/ScopeExit.h"
#include "engine/assets/Value.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/SdlAudio.h"
#include "support/Restore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace Engine {
namespace {

// Silence at 8,000 one-byte samples a second, with another chunk before the data.
Ref<AudioClip> Wav(uint32_t samples)
{
    // Copies the number's bytes in memory order, which on a little-endian machine is the order WAV
    // wants: 0x10001 becomes format 1 with one channel, and 0x80001 a one-byte block with 8 bits.
    const auto word = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
    const std::string body = "WAVEfmt " + word(16) + word(0x10001) + word(8000) + word(8000) + word(0x80001) + "note" +
                             word(4) + "abcd" + "data" + word(samples) + std::string(samples, '\x80');
    return Make<AudioClip>("test", "RIFF" + word(static_cast<uint32_t>(body.size())) + body);
}

class RecordingDevice final : public AudioDevice {
public:
    struct Playing {
        bool loop;
        float gain;
    };

    std::map<Voice, Playing> voices;
    float master = 0;

    Voice Play(AudioClip&, bool loop, float gain) override
    {
        // Counting up before use makes the first voice 1, so 0 is never handed out; the SDL device
        // answers 0 when it cannot play.
        voices[++m_last] = {loop, gain};
        return m_last;
    }
    void Stop(Voice voice) override { voices.erase(voice); }
    void SetPaused(Voice, bool) override {}
    void SetGain(Voice voice, float gain) override
    {
        // Indexing the map with a stopped voice would add it again and spoil the count of voices.
        if (voices.contains(voice)) {
            voices[voice].gain = gain;
        }
    }
    void SetMasterGain(float gain) override { master = gain; }

private:
    Voice m_last = 0;
};

TEST(Audio, AClipKnowsItsLengthWithoutADevice)
{
    EXPECT_EQ(Wav(2000)->Length(), 0.25f);
    EXPECT_THROW(Make<AudioClip>("cut short", "RIFF1234WAVEfmt "), Error);
    EXPECT_THROW(Make<AudioClip>("text", "hello"), Error);
}

TEST(Audio, APathMatchesWholeNamesOnly)
{
    const auto mixer = Make<AudioMixer>(Value::Parse("Master: {SE: {hurt: 1, hurting: 1}}", "mixer"));
    EXPECT_EQ(mixer->FindMatchingGroups("Master/SE/hurt").size(), 1U);
    EXPECT_EQ(mixer->FindMatchingGroups("Master/SE").size(), 3U);
    EXPECT_TRUE(mixer->FindMatchingGroups("Master/SE/hur").empty());
}

TEST(Audio, ASourceHoldsOneVoiceThatFollowsItsSettings)
{
    AudioListener::SetVolume(0.75f);
    AudioDevice::Install(std::make_unique<RecordingDevice>());
    auto& device = static_cast<RecordingDevice&>(*AudioDevice::Current());
    const auto mixer = Make<AudioMixer>(Value::Parse("Master: {volume: 0.5, Bgm: 0.5}", "mixer"));
    const Ref<SceneObject> object = SceneObject::Create("music");
    AudioSource& source = object->Add<AudioSource>();
    source.clip = Wav(10);
    source.SetGroup(mixer->FindGroup("Master/Bgm"));
    source.Play();
    source.SetLoop(true);
    source.SetVolume(0.5f);

    ASSERT_EQ(device.voices.size(), 1U);
    // This device sets the loop flag only in Play, so true here means the source began a new voice
    // after SetLoop, and a count of one means the earlier voice was stopped.
    EXPECT_TRUE(device.voices.begin()->second.loop);
    // Source 0.5 times Master 0.5 times Bgm 0.5 is 0.125; the listener's 0.75 stays out of it and
    // reaches the device as master gain.
    EXPECT_EQ(device.voices.begin()->second.gain, 0.125f);
    EXPECT_EQ(device.master, 0.75f);
    object->DestroyNow();
    EXPECT_TRUE(device.voices.empty());
    AudioDevice::Install(nullptr);
}

TEST(Audio, TheRealDeviceKeepsMusicApartFromEffectsAndIgnoresOldVoices)
{
    // Declared first so that it runs last, after the clip and the environment settings are gone,
    // and also when an exception ends the test.
    const ScopeExit uninstall([] { AudioDevice::Install(nullptr); });
    {
        const Testing::ScopedEnv driver("SDL_AUDIODRIVER", "no such driver");
        OpenSdlAudio();
        EXPECT_FALSE(AudioDevice::Current());
    }
    const Testing::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    OpenSdlAudio();
    AudioDevice& device = Require(AudioDevice::Current());
    const Ref<AudioClip> effect = Wav(800);
    const AudioDevice::Voice old = device.Play(*effect, true, 1);
    device.Stop(old);
    int playing = 0;
    // Looping voices do not end by themselves, so the loop fills up the room for effects and stops
    // at the first refusal.
    while (device.Play(*effect, true, 1) != 0) {
        ++playing;
    }
    EXPECT_GT(playing, 25);
    // The place of this voice has been free for reuse since its first stop. A second stop must not
    // silence whoever holds it now, so the next effect is still refused.
    device.Stop(old);
    EXPECT_EQ(device.Play(*effect, true, 1), 0U);
    // At 8,000 samples a second this clip lasts 20 seconds against the effect's 0.1, and it still
    // finds a voice while effects are refused.
    EXPECT_NE(device.Play(*Wav(160000), true, 1), 0U);
}

} // namespace
} // namespace Engine
