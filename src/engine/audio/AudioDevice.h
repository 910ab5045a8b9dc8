#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

class AudioClip;

// What makes the sound. Until one is installed the game runs silent.
class AudioDevice {
public:
    // One playing of a clip. A voice that has ended is ignored, however long it is kept; 0 is no voice.
    using Voice = uint64_t;

    virtual ~AudioDevice() = default;

    // 0 when no voice is free.
    virtual Voice Play(AudioClip& clip, bool loop, float gain) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual void SetGain(Voice voice, float gain) = 0;
    virtual void SetMasterGain(float gain) = 0;

    static AudioDevice* Current();
    // None closes the present device.
    static void Install(std::unique_ptr<AudioDevice> device);
};

} // namespace Engine
