#pragma once

#include "base/Error.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Online {

// Far above any save file; keeps a broken server from filling the memory.
constexpr size_t MaxDownloadBytes = size_t{64} << 20;

// A file longer than MaxDownloadBytes, which no second try will fetch.
class TooLarge : public Base::Error {
public:
    using Error::Error;
};

// Fetches a whole file, blocking until it is there. Accepts file and https URLs, and plain http only to this machine.
// Throws TooLarge for a file longer than MaxDownloadBytes, and another Error when the URL is refused, or the transfer
// fails, is cut short or outlasts the limit.
std::vector<uint8_t> Download(const std::string& url, std::chrono::milliseconds timeLimit);

// The URL under which Download finds a local file.
std::string FileUrl(const std::string& path);

} // namespace Online
