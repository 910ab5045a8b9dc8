#pragma once

#include <string>

namespace Velmora {

// The baked assets that belong to the running program: ../share/velmora from its own folder.
std::string DefaultAssetFolder();

// Enters every class that content can name and opens the asset store. Enough for a tool that only loads content.
void OpenContent(const std::string& assetFolder = DefaultAssetFolder());

// Starts the game, once in a process: afterwards the caller runs frames. The display, the clock and the seed of the
// unseeded draws are set up before. Throws when start-up fails or logs an error.
void Boot(const std::string& dataFolder, const std::string& assetFolder = DefaultAssetFolder());

} // namespace Velmora
