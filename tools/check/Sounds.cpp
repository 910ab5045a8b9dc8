/*
 * Decodes the sound assets that turn out to be audio clips and reports those that fail to decode,
 * stay too quiet or reach full scale. One decoder serves the whole pass, and a clip that does not
 * decode is reported without ending the pass.
 */
#include "check/Checks.h"

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/backend/SdlAudio.h"

namespace Velmora::Check {

namespace {

// Of 16-bit samples: 40 dB below the most, and the most.
constexpr int FaintestPeak = 328;
constexpr int FullScale = INT16_MAX;

// Decodes the file as the game's mixer does.
void CheckSound(Report& report, const SoundDecoder& decoder, const AudioClip& clip)
{
    DecodedSound sound;
    try {
        sound = decoder.Decode(clip);
    } catch (const Error& error) {
        return report.Add(clip.sourceName, error.what());
    }
    int peak = 0;
    // The samples widen to int before std::abs, so -32768 gives 32768, which counts as clipped,
    // instead of overflowing 16 bits.
    for (const int16_t sample : sound.samples)
        peak = std::max(peak, std::abs(sample));
    report.Expect(peak >= FaintestPeak, clip.sourceName, "is silent");
    report.Expect(peak < FullScale, clip.sourceName, "is clipped");
}

} // namespace

void CheckSounds(Content& content)
{
    const SoundDecoder decoder;
    for (const AssetEntry& entry : AssetStore::I().Entries())
        if (const auto* clip = entry.kind == "sound" ? dynamic_cast<AudioClip*>(content.Find(entry.name)) : nullptr)
            CheckSound(content.report, decoder, *clip);
}

} // namespace Velmora::Check
