#pragma once

#include "base/DateTime.h"

#include <cstdint>
#include <optional>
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

// The most that the temporary name of an atomic write adds to the name of its file.
inline constexpr size_t TemporarySuffixBytes = 13;

// Writes to a new file of a unique temporary name in the same folder, which is never reached through a link, gives it
// the modification time when one is given, flushes it and renames it over the path, so that a crash leaves the old
// file or the new one. Makes the folders that are missing. Throws, naming the path, on failure.
void WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes,
                     std::optional<DateTime> modified = std::nullopt);
void WriteFileAtomic(const std::string& path, std::string_view text, std::optional<DateTime> modified = std::nullopt);

} // namespace Base
