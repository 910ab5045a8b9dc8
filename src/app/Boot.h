#pragma once

#include <string>

namespace Velmora {

// The baked assets that belong to the running program: ../share/velmora from its own folder.
std::string DefaultAssetFolder();

// Enters every class that content can name and opens the asset store. Enough for a tool that only loads content.
void OpenContent(const std::string& assetFolder = DefaultAssetFolder());

// Starts the game: afterwards the caller runs frames. The display, the clock and the seed of the unseeded draws are set
// up before. Throws when start-up fails or logs an error. After Shutdown the process may boot again.
void Boot(const std::string& dataFolder, const std::string& assetFolder = DefaultAssetFolder());

// Ends the game after its quit hooks have run, leaving the process as it was before Boot: the scene, the managers and
// every other single instance, the pools, the tables, the held assets, the event handlers, the routines and the
// settings that were read all go. What was saved stays in the data folder.
void Shutdown();

} // namespace Velmora
