#pragma once

#include "engine/assets/Asset.h"

#include <vector>

namespace Engine {

// One asset, as the bake lists it.
struct AssetEntry {
    std::string name;   // the source's path below content/ without the extension; it works as a key too
    std::string kind;   // picks the loader
    std::string file;   // relative to the asset folder
    std::string detail; // for the loader, such as a sprite's place on its page; no tabs or line breaks
    std::vector<std::string> keys;
    std::vector<std::string> labels;

    // The key that the game knows it by.
    const std::string& Key() const { return keys.empty() ? name : keys.front(); }
};

// The list of all assets: one line of tab-separated fields for each.
namespace Manifest {

inline constexpr const char* FileName = "manifest.tsv";

std::string Format(const std::vector<AssetEntry>& entries);
std::vector<AssetEntry> Parse(std::string_view text);

} // namespace Manifest
} // namespace Engine
