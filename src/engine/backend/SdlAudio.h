#pragma once

namespace Engine {

// Opens the system's sound output and installs it as the `AudioDevice`. Without one it logs why and installs nothing.
void OpenSdlAudio();

} // namespace Engine
