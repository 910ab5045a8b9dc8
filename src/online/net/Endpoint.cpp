/*
 * Splits a server's text into host and port, taking the default port when the text carries none.
 */
#include "online/net/Endpoint.h"

#include "base/Error.h"

#include <charconv>

namespace Online {

using namespace Base;

Endpoint Endpoint::Parse(std::string_view text, uint16_t defaultPort)
{
    std::string_view host = text;
    uint16_t port = defaultPort;

    const size_t colon = text.rfind(':');
    // A lone colon starts a port, but among several the last does so only after a bracket:
    // "[::1]:80" gives port 80, while "::1" is all host.
    const bool hasPort = colon != text.npos && (text.find(':') == colon || text[colon - 1] == ']');
    if (hasPort) {
        host = text.substr(0, colon);
        const char* last = text.data() + text.size();
        const auto [end, error] = std::from_chars(text.data() + colon + 1, last, port);
        // 70000 overflows uint16_t and "80x" leaves a rest, so both fail.
        if (error != std::errc() || end != last || port == 0)
            Fail("\"{}\" has no valid port", text);
    }
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);
    if (host.empty())
        Fail("\"{}\" names no host", text);
    return {std::string(host), port};
}

} // namespace Online
