#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioListener.h"

namespace Engine {

namespace {

// Not a static owner: a device must not be closed after the system beneath it.
AudioDevice* installed = nullptr;

} // namespace

AudioDevice* AudioDevice::Current()
{
    return installed;
}

void AudioDevice::Install(std::unique_ptr<AudioDevice> device)
{
    const std::unique_ptr<AudioDevice> previous(installed);
    installed = device.release();
    if (installed) {
        installed->SetMasterGain(AudioListener::Volume());
    }
}

} // namespace Engine
