#pragma once

#include "base/DateTime.h"
#include "online/net/Endpoint.h"

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Online {

constexpr uint16_t TimeServerPort = 123;

// The time (UTC) in a server's answer. Throws when it is not a valid one.
Base::DateTime ParseTimeReply(std::span<const uint8_t> reply);

// Asks one SNTP server for the time (UTC), blocking until it answers: the answer may take `timeLimit` from the
// request. The name look-up and the answer end at `giveUpAt` at the latest, and without it the look-up too gets
// `timeLimit`. Throws when the name is unknown, when nothing comes in time, and when what comes is not a server's
// valid answer.
Base::DateTime QueryNetworkTime(const Endpoint& server,
                                std::chrono::milliseconds timeLimit = std::chrono::milliseconds(3000),
                                std::optional<std::chrono::steady_clock::time_point> giveUpAt = {});

// What asking a list of time servers came to.
struct TimeAnswer {
    // From the first server that answered; none when none did.
    std::optional<Base::DateTime> time;
    // Each server that gave no time before it, as it was written, with the reason.
    std::vector<std::pair<std::string, std::string>> failures;
};

// Asks the servers, each given as host[:port], one after another until one answers: each may take `serverLimit` to
// answer its request, and all of them, look-ups included, end within `overallLimit`. A server for which no time is left
// is not asked. Blocks, and touches nothing but its arguments, so that it may run on any thread.
TimeAnswer QueryFirstNetworkTime(const std::vector<std::string>& servers, std::chrono::milliseconds serverLimit,
                                 std::chrono::milliseconds overallLimit);

} // namespace Online
