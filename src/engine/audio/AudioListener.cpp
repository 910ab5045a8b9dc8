/*
 * Holds the master volume apart from the device, so it can be set while none is installed;
 * AudioDevice::Install hands it to a new one.
 */
#include "engine/audio/AudioListener.h"

#include "base/Math.h"
#include "engine/audio/AudioDevice.h"

namespace Engine::AudioListener {

namespace {

float listenerVolume = 1;

} // namespace

float Volume()
{
    return listenerVolume;
}

void SetVolume(float volume)
{
    listenerVolume = Base::Clamp01(volume);
    if (AudioDevice* device = AudioDevice::Current()) {
        device->SetMasterGain(listenerVolume);
    }
}

} // namespace Engine::AudioListener
