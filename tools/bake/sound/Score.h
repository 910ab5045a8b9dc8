#pragma once

#include <string>

namespace Bake {

// Plays a tune in ABC notation on General MIDI instruments and writes it as a stereo Ogg Vorbis file. Whatever the
// ABC reader complains of, also a bar of the wrong length, throws with the line. `scratch` is the start of a path for
// temporary files.
void RenderScore(const std::string& sourcePath, const std::string& path, const std::string& scratch);

} // namespace Bake
