#pragma once

#include "engine/assets/Value.h"

#include <string>
#include <vector>

namespace Bake {

// A sound effect made by SoX from a few lines of text: voices that are mixed, effects over the mix, and the level that
// its peak is brought to. The format is in docs/content.md.
class Recipe {
public:
    explicit Recipe(const Engine::Value& document);

    // All that decides the sound.
    std::string Fingerprint() const;
    // Writes a mono WAV file. `scratch` is the start of a path for temporary files.
    void Render(const std::string& path, const std::string& scratch) const;

private:
    // Effects with their options, as SoX takes them.
    struct Chain {
        std::vector<std::string> words;
        std::string where;
    };

    static Chain ReadVoice(const Engine::Value& line);

    std::vector<Chain> m_voices;
    Chain m_finish;
    std::string m_peak; // dB
};

} // namespace Bake
