#pragma once

#include "engine/assets/Value.h"

#include <string>

namespace Maps {

// The bytes of the map record that a document of content/maps/records describes, written by the class that the game
// reads them with, so that the two cannot drift apart. A broken document throws with its file and line.
std::string EncodeMapRecord(const Engine::Value& source);

// Reads the document at `source` and writes its record to `output`, making the folders. The file is written even when
// it holds the same bytes, so that the build sees it as new.
void BakeMapRecord(const std::string& source, const std::string& output);

} // namespace Maps
