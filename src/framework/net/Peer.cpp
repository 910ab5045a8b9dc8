#include "framework/net/Peer.h"

#include "base/OrderedMap.h"

#include <algorithm>

namespace Dravik::Net {

namespace {

constexpr auto StopReason = "stop peer";

} // namespace

// What the two threads share. Its lock is taken last: no connection is ever called while it is held.
class Peer::Roster : public std::enable_shared_from_this<Roster> {
public:
    using Reasons = Base::OrderedMap<NetConnectionPtr, std::string>;

    void Open()
    {
        const std::lock_guard lock(m_mutex);
        running = true;
    }

    // Admits no more connections, and gives up those that it has.
    std::vector<NetConnectionPtr> Shut()
    {
        const std::lock_guard lock(m_mutex);
        running = false;
        return std::exchange(connections, {});
    }

    // Null, with the socket dropped, once the peer has stopped.
    NetConnectionPtr Admit(std::unique_ptr<ISocket> socket)
    {
        auto nc = std::make_shared<NetConnection>(std::move(socket));
        nc->SubscribeOnDisconnected([weak = weak_from_this()](NetConnection& closed, const std::string& reason) {
            if (const auto roster = weak.lock())
                roster->HandleDisconnected(closed.shared_from_this(), reason);
        });
        {
            const std::lock_guard lock(m_mutex);
            if (!running)
                return nullptr;
            connections.push_back(nc);
        }
        nc->Start();
        return nc;
    }

    std::vector<NetConnectionPtr> Connections() const
    {
        const std::lock_guard lock(m_mutex);
        return connections;
    }

    Reasons TakeDisconnected()
    {
        const std::lock_guard lock(m_mutex);
        return std::exchange(disconnectedNetConnections, {});
    }

private:
    void HandleDisconnected(const NetConnectionPtr& nc, const std::string& reason)
    {
        const std::lock_guard lock(m_mutex);
        disconnectedNetConnections.Set(nc, reason);
        std::erase(connections, nc);
    }

    mutable std::mutex m_mutex;
    bool running = false;
    std::vector<NetConnectionPtr> connections;
    Reasons disconnectedNetConnections;
};

struct Peer::ConnectResult {
    NetConnectionPtr nc;
    std::string reason;
    std::atomic<bool> done = false; // Written last; the other two are read only after it.
};

Peer::Peer() : m_roster(std::make_shared<Roster>()) {}

Peer::~Peer()
{
    Stop();
}

Tcp& Peer::Run()
{
    m_roster->Open();
    if (!m_tcp)
        m_tcp = std::make_unique<Tcp>();
    return *m_tcp;
}

int Peer::StartListen(const std::string& localAddr, int port)
{
    return Run().Listen(localAddr, port,
                        [roster = m_roster](std::unique_ptr<ISocket> socket) { roster->Admit(std::move(socket)); });
}

NetConnectionPtr Peer::Connect2Peer(const std::string& addr, int port)
{
    return m_roster->Admit(Run().Connect(addr, port, AddressFamily::InterNetwork));
}

void Peer::Connect2Peer(const std::string& addr, int port, ConnectCallback callback, AddressFamily addrFamily)
{
    std::string address;
    try {
        address = Run().Resolve(addr, addrFamily);
    } catch (const std::exception& failure) {
        BeginAttempt(std::move(callback))(nullptr, failure.what());
        return;
    }
    Connect2Peer(address, port, addrFamily, std::move(callback));
}

void Peer::Connect2Peer(const std::string& addr, int port, AddressFamily addrFamily, ConnectCallback callback)
{
    const Tcp::Connected connected = BeginAttempt(std::move(callback));
    try {
        Run().BeginConnect(addr, port, addrFamily, connected);
    } catch (const std::exception& failure) {
        connected(nullptr, failure.what());
    }
}

Tcp::Connected Peer::BeginAttempt(ConnectCallback callback)
{
    const auto result = std::make_shared<ConnectResult>();
    connecting.push_back({std::move(callback), result});
    return [roster = m_roster, result](std::unique_ptr<ISocket> socket, const std::string& failure) {
        if (socket)
            result->nc = roster->Admit(std::move(socket));
        if (!result->nc)
            result->reason = failure.empty() ? StopReason : failure;
        result->done = true;
    };
}

void Peer::Stop()
{
    if (m_tcp)
        m_tcp->Stop();
    for (const NetConnectionPtr& nc : m_roster->Shut())
        nc->Close(StopReason);
}

std::vector<NetConnectionPtr> Peer::AllConnections() const
{
    return m_roster->Connections();
}

void Peer::ProcessDoSend() const
{
    for (const NetConnectionPtr& nc : AllConnections())
        nc->DoSend();
}

void Peer::ProcessPendingConnecting()
{
    // A callback may start another attempt.
    for (const AsyncConnectArgs& attempt : std::vector(connecting)) {
        if (!attempt.result->done)
            continue;
        std::erase_if(connecting, [&attempt](const AsyncConnectArgs& other) { return other.result == attempt.result; });
        if (attempt.cb)
            attempt.cb(attempt.result->nc, attempt.result->reason);
    }
    for (const auto& [nc, reason] : m_roster->TakeDisconnected())
        OnDisconnected(nc, reason);
}

} // namespace Dravik::Net
