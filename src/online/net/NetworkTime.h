#pragma once

#include "base/DateTime.h"
#include "online/net/Endpoint.h"

#include <chrono>
#include <span>

namespace Online {

constexpr uint16_t TimeServerPort = 123;

// The time (UTC) in a server's answer. Throws when it is not a valid one.
Base::DateTime ParseTimeReply(std::span<const uint8_t> reply);

// Asks one SNTP server for the time (UTC), blocking until it answers. Throws when the name is unknown, when nothing
// comes in time, and when what comes is not a server's valid answer.
Base::DateTime QueryNetworkTime(const Endpoint& server,
                                std::chrono::milliseconds timeLimit = std::chrono::milliseconds(3000));

} // namespace Online
