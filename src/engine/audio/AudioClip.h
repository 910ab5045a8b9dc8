#pragma once

#include "engine/assets/Asset.h"

#include <string>

namespace Engine {

// A baked sound file, WAV or Ogg Vorbis. Its length is known also when there is no sound device.
class AudioClip final : public Asset {
public:
    // Throws when `bytes` is neither kind of file.
    AudioClip(std::string name, std::string bytes);

    // The last part of its source's name.
    const std::string& Name() const { return m_name; }
    // Seconds.
    float Length() const { return m_length; }
    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_name;
    std::string m_bytes;
    float m_length;
};

} // namespace Engine
