/*
 * Turns the text of a sound into argument lists for SoX and runs them. The constructor does all
 * the parsing: each line of the mix becomes a chain of words, and so do the effects over the
 * whole. Render then writes one temporary file for each voice, mixes them through the final
 * effects, and fades and levels the result. Each chain carries the place it was read from, so that
 * an error of SoX points at the right line.
 */
#include "bake/sound/Recipe.h"

#include "bake/sound/Program.h"
#include "base/Files.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <sstream>

namespace Bake {

using namespace Engine;

namespace {

using Words = std::vector<std::string>;

// The effects of SoX that a recipe may use, and the two envelopes that are spelt out here. The first such word ends
// a voice's oscillators.
constexpr std::string_view Effects[] = {
    "allpass", "band",      "bandpass", "bandreject", "bass",      "bend",    "chorus",  "compand", "contrast",
    "decay",   "delay",     "echo",     "echos",      "equalizer", "fade",    "flanger", "gain",    "highpass",
    "lowpass", "overdrive", "pad",      "phaser",     "pitch",     "repeat",  "reverb",  "reverse", "sinc",
    "speed",   "swell",     "synth",    "tempo",      "treble",    "tremolo", "trim",    "vol",
};

// Kept as text, like a peak from the document, because it goes to SoX's norm as it stands.
constexpr const char* DefaultPeak = "-6";

Words Split(const std::string& text)
{
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

bool IsEffect(const std::string& word)
{
    return std::ranges::find(Effects, word) != std::end(Effects);
}

Words operator+(Words words, const Words& more)
{
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

// -R seeds the noise, so that a bake is repeatable.
void RunSox(const Words& arguments, const std::string& where)
{
    const std::string printed = RunProgram(Words{"sox", "-R"} + arguments, where);
    if (printed.find("clipped") != std::string::npos)
        Fail("{}: the sound clips; lower a gain in it. {}", where, printed);
}

// Skips the 44-byte header of a plain PCM WAV file and looks for a byte that is not zero. Render's
// last step turns dither off with -D, as its noise would hide silence from this test. A file with
// nothing after the header counts as silent.
bool IsSilent(const std::string& wavPath)
{
    constexpr size_t HeaderSize = 44;
    const Bytes bytes = ReadFile(wavPath);
    return bytes.size() <= HeaderSize || std::all_of(bytes.begin() + HeaderSize, bytes.end(), std::logical_not());
}

} // namespace

Recipe::Recipe(const Value& document) : m_finish{{}, document.Where()}, m_peak(DefaultPeak)
{
    const Value& mix = document.At("mix");
    // A mix that is not a list is taken as a list of one voice.
    for (const Value& line : mix.IsList() ? mix.Items() : std::span(&mix, 1))
        m_voices.push_back(ReadVoice(line));
    if (m_voices.empty())
        mix.Fail("a sound needs a voice");

    for (const auto& [key, value] : document.Entries()) {
        if (key == "then") {
            m_finish = {Split(value.AsText()), value.Where()};
            // Only the first word can be checked, as later ones may be options. SoX would take a
            // word before the first effect for another file name.
            if (!m_finish.words.empty() && !IsEffect(m_finish.words[0]))
                value.Fail(fmt::format("\"{}\" is no effect", m_finish.words[0]));
        } else if (key == "peak") {
            if (value.AsFloat() >= 0)
                value.Fail("the peak must be below 0 dB");
            m_peak = value.AsText();
        } else if (key != "mix") {
            // Unknown keys are refused, so a misspelt one cannot be silently ignored.
            value.Fail(fmt::format("\"{}\" is no field of a sound", key));
        }
    }
}

Recipe::Chain Recipe::ReadVoice(const Value& line)
{
    // The first word is the length in seconds, and the words up to the first effect go to synth.
    // So "0.5 sine 440 decay" becomes "synth 0.5 sine 440 gain -18", then "fade t 0 0.5 0.4900"
    // twice.
    const Words words = Split(line.AsText());
    const float length = line.WithText(words.empty() ? "" : words[0]).AsFloat();
    const auto effects = std::ranges::find_if(words, IsEffect);

    // The oscillators are at full scale, so the filters after them need headroom.
    Chain voice{Words{"synth"} + Words(words.begin(), effects) + Words{"gain", "-18"}, line.Where()};
    const auto seconds = [length](float share) { return fmt::format("{:.4f}", length * share); };
    for (auto word = effects; word != words.end(); ++word) {
        if (*word == "decay") {
            // Two straight fades make a curve, like that of something struck.
            const Words fade{"fade", "t", "0", words[0], seconds(0.98f)};
            voice.words = voice.words + fade + fade;
        } else if (*word == "swell") {
            // Rises over the first 35% and falls over the last 60%: a voice of 2 s gets "fade h
            // 0.7000 2 1.2000", full only from 0.7 s to 0.8 s.
            voice.words = voice.words + Words{"fade", "h", seconds(0.35f), words[0], seconds(0.6f)};
        } else {
            voice.words.push_back(*word);
        }
    }
    return voice;
}

// Holds the expanded words, so a change to what decay or swell stands for shows here. The fixed
// arguments in Render do not, and neither do the places, so moving a line in its file leaves the
// text the same.
std::string Recipe::Fingerprint() const
{
    std::string text = fmt::format("{} {}", m_peak, fmt::join(m_finish.words, " "));
    for (const Chain& voice : m_voices)
        text += fmt::format("\n{}", fmt::join(voice.words, " "));
    return text;
}

void Recipe::Render(const std::string& path, const std::string& scratch) const
{
    Words files;
    for (const Chain& voice : m_voices) {
        // The size is read before the push, so the voices are numbered from 0.
        files.push_back(fmt::format("{}.{}.wav", scratch, files.size()));
        RunSox(Words{"-r", "44100", "-c", "1", "-n", "-b", "32", files.back()} + voice.words, voice.where);
    }
    const std::string mixed = scratch + ".wav";
    // SoX mixes only two inputs or more, so a lone voice goes in without -m. The channels effect
    // comes last and brings whatever the effects made back to mono.
    RunSox((files.size() > 1 ? Words{"-m"} : Words{}) + files + Words{mixed} + m_finish.words + Words{"channels", "1"},
           m_finish.where);
    // The short fades take the click off both ends.
    RunSox({"-D", mixed, "-b", "16", path, "fade", "t", "0.001", "-0", "0.004", "norm", m_peak}, m_finish.where);

    for (const std::string& file : files + Words{mixed})
        std::filesystem::remove(file);
    if (IsSilent(path))
        Fail("{}: the sound is silent", m_finish.where);
}

} // namespace Bake
