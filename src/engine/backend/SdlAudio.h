#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class AudioClip;

// Opens the system's sound output and installs it as the `AudioDevice`. Without one it logs why and installs nothing.
void OpenSdlAudio();

// A clip as the game's mixer holds it.
struct DecodedSound {
    std::vector<int16_t> samples; // interleaved, `channels` to a frame
    int rate = 0;                 // frames a second
    int channels = 0;
};

// Decodes clips as the game's mixer does, with no sound card: for tools. It opens the mixer, so the game's own sound
// cannot be open while one lives.
class SoundDecoder {
public:
    // Throws when the mixer cannot be opened.
    SoundDecoder();
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    // Throws, with the mixer's reason, when it cannot be decoded.
    DecodedSound Decode(const AudioClip& clip) const;
};

} // namespace Engine
