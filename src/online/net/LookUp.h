#pragma once

#include <asio/ip/address.hpp>

#include <chrono>
#include <string>
#include <vector>

namespace Online {

// The addresses of a host, in the order of the system's answer. An address given as such comes back at once; a name
// is looked up on a thread of its own, which the caller waits for until `deadline`. A look-up cannot be cut short, so
// one that is still going then runs on to its end unheard, and this throws. Also throws when the name is unknown.
std::vector<asio::ip::address> LookUp(const std::string& host, std::chrono::steady_clock::time_point deadline);

} // namespace Online
