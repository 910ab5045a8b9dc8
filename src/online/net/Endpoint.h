#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Online {

// A server's name or address, with its port.
struct Endpoint {
    std::string host;
    uint16_t port = 0;

    // Reads "host", "host:port", or an IPv6 address, which needs brackets to carry a port. Throws on anything else.
    static Endpoint Parse(std::string_view text, uint16_t defaultPort);

    bool operator==(const Endpoint&) const = default;
};

} // namespace Online
