#pragma once

#include "framework/net/ISocket.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Dravik::Net {

enum class AddressFamily : std::int32_t { InterNetwork, InterNetworkV6 };

// Makes TCP sockets, with send coalescing off, and runs the one I/O thread on which all their completions arrive.
// Close the sockets before destroying it: that waits for the transfers in flight and joins the thread.
class Tcp {
public:
    using Accepted = std::function<void(std::unique_ptr<ISocket>)>;
    // Gets the socket, or null and the failure's message.
    using Connected = std::function<void(std::unique_ptr<ISocket>, const std::string& failure)>;

    Tcp();
    ~Tcp();

    // Accepts on an IP address literal until Stop. Gives the port, which the system chooses when `port` is 0.
    int Listen(const std::string& localAddr, int port, Accepted accepted);
    // Blocks, and throws on failure.
    std::unique_ptr<ISocket> Connect(const std::string& host, int port, AddressFamily family);
    // Resolves the host in the background, and tries each of its addresses.
    void BeginConnect(const std::string& host, int port, AddressFamily family, Connected connected);
    // The host's first address. Blocks, and throws when it has none.
    std::string Resolve(const std::string& host, AddressFamily family);
    // Closes the listeners and aborts the connection attempts.
    void Stop();

private:
    struct Service;
    std::unique_ptr<Service> m_service;
};

} // namespace Dravik::Net
