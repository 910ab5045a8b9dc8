#pragma once

#include "base/Event.h"
#include "framework/net/NetConnection.h"
#include "framework/net/Tcp.h"

#include <memory>
#include <vector>

namespace Dravik::Net {

// One end of the network: its listeners, its connection attempts and its open connections. Sockets come and go on the
// I/O thread; the frame thread, which alone calls these methods, hears of it in ProcessPendingConnecting.
class Peer {
public:
    // Gets the new connection, or null and the reason.
    using ConnectCallback = std::function<void(const NetConnectionPtr&, const std::string& reason)>;

    Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    ~Peer();

    // Gives the port, which the system chooses when `port` is 0.
    int StartListen(const std::string& localAddr, int port);
    // Over IPv4. Blocks, and throws on failure.
    NetConnectionPtr Connect2Peer(const std::string& addr, int port);
    // Resolves `addr` inside the call and connects to its first address in the background.
    void Connect2Peer(const std::string& addr, int port, ConnectCallback callback, AddressFamily addrFamily);
    // Also resolves in the background.
    void Connect2Peer(const std::string& addr, int port, AddressFamily addrFamily, ConnectCallback callback);
    // Stops listening, fails the attempts and closes the connections. The next pump reports them.
    void Stop();

    // A copy, in the order of opening.
    std::vector<NetConnectionPtr> AllConnections() const;
    void ProcessDoSend() const;
    // Reports the attempts that have ended, then the connections that have closed.
    void ProcessPendingConnecting();

    Base::Event<const NetConnectionPtr&, const std::string&> OnDisconnected;

private:
    class Roster;
    struct ConnectResult;

    // The callback stays on the frame thread; only the result is shared.
    struct AsyncConnectArgs {
        ConnectCallback cb;
        std::shared_ptr<ConnectResult> result;
    };

    // Marks the peer as running, and starts the I/O thread on first need.
    Tcp& Run();
    // Registers an attempt, and gives the completion that ends it.
    Tcp::Connected BeginAttempt(ConnectCallback callback);

    const std::shared_ptr<Roster> m_roster;
    std::vector<AsyncConnectArgs> connecting;
    std::unique_ptr<Tcp> m_tcp;
};

} // namespace Dravik::Net
