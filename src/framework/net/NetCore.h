#pragma once

#include "framework/core/IFrameDrived.h"
#include "framework/net/NetComponent.h"
#include "framework/net/NetHelper4NetCore.h"
#include "framework/net/Peer.h"

namespace Dravik::Net {

struct Frame;

// Connects the components of its Core with those of other programs over TCP. Each tick it sends what was queued,
// hands every frame that arrived to the NetComponent which it names or to the request which it answers, and looks for
// one expired request. All callbacks run inside that tick.
//
// A peer that breaks the protocol is disconnected, and the tick throws the reason; the other connections are served
// by the next one.
class NetCore final : public Component, public IFrameDrived {
public:
    // Gets the new connection, or null and the reason.
    using ConnectCallback = std::function<void(Connection*, const std::string& reason)>;

    ~NetCore() override;

    void Init() override;
    void Close() override;
    void OnTimeElapsed(int te) override;

    INetHelper& NetHelper() const { return *helper; }

    // As those of Peer.
    int StartListening(const std::string& localAddr, int port) { return p.StartListen(localAddr, port); }
    Connection& Connect2Peer(const std::string& addr, int port);
    void Connect2Peer(const std::string& addr, int port, ConnectCallback callback, AddressFamily addrFamily);
    void Connect2Peer(const std::string& addr, int port, AddressFamily addrFamily, ConnectCallback callback);

    // The core itself accepts no messages.
    [[noreturn]] void OnMessage(const std::string& id, IReadableBuffer& data, Connection& s);

    std::int64_t RequestExpireTime = 5;      // Seconds.
    ExpireCallback OnRequestExpired;         // For requests without an expiry callback of their own.
    std::function<void()> OnMessageRecieved; // Once for every full frame.
    Event<Connection&, const std::string&> OnDisconnected;
    Event<const std::string&> OnNetDisconnected;

private:
    Connection& GetConnectionWrap(const NetConnectionPtr& nc);
    Peer::ConnectCallback WithHandle(ConnectCallback callback);
    void OnPeerDisconnected(const NetConnectionPtr& nc, const std::string& reason);

    void Pump(Connection& conn);
    // False when there is nothing to repeat, which closes the connection.
    bool RepeatLastMessage(Connection& conn);
    void DeliverResponse(Connection& conn, const Frame& frame);
    void DeliverMessage(Connection& conn, const std::string& componentName, ByteView payload);

    const Ref<NetHelper4NetCore> helper = Make<NetHelper4NetCore>();
    OrderedMap<NetConnectionPtr, Ref<Connection>> netConn2Conn;
    Peer p;
};

} // namespace Dravik::Net
