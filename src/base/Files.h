#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Base {

using Bytes = std::vector<uint8_t>;

bool FileExists(const std::string& path);

// The whole file. Throws, naming the path, when it cannot be read.
Bytes ReadFile(const std::string& path);
std::string ReadTextFile(const std::string& path);

// Writes to a temporary name, flushes and renames, so that a crash leaves the old file or the new one. Makes the
// folders that are missing. Throws, naming the path, on failure.
void WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes);
void WriteFileAtomic(const std::string& path, std::string_view text);

} // namespace Base
