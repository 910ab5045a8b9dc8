#pragma once

// The volume of everything that is heard, 0 to 1.
namespace Engine::AudioListener {

float Volume();
void SetVolume(float volume);

} // namespace Engine::AudioListener
