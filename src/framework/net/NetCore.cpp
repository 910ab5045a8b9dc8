/*
 * Drives all networking from the tick: OnTimeElapsed sends, handles pending connects, pumps each
 * connection and then checks for an expired request. Pump reads frames until one is incomplete and
 * passes each to a component, to a waiting request or to the repeat path. Every NetConnection is
 * represented by one Connection wrapper, created on first use and dropped on disconnect.
 */
#include "framework/net/NetCore.h"

#include "framework/net/Frame.h"
#include "framework/util/Calls.h"

namespace Dravik::Net {

NetCore::~NetCore()
{
    // A pending callback may hold a connection, and through it the builder that holds the callback.
    helper->m_pending = {};
}

void NetCore::Init()
{
    p.OnDisconnected += Handler(this, &NetCore::OnPeerDisconnected);
}

void NetCore::Close()
{
    p.Stop();
    for (const Ref<Connection>& conn : netConn2Conn.Values()) {
        if (conn->IsConnected())
            conn->Close("NetCore closing");
    }
    helper->m_pending.ExpireAll();
    netConn2Conn.Clear();
}

Connection& NetCore::Connect2Peer(const std::string& addr, int port)
{
    return GetConnectionWrap(p.Connect2Peer(addr, port));
}

void NetCore::Connect2Peer(const std::string& addr, int port, ConnectCallback callback, AddressFamily addrFamily)
{
    p.Connect2Peer(addr, port, WithHandle(std::move(callback)), addrFamily);
}

void NetCore::Connect2Peer(const std::string& addr, int port, AddressFamily addrFamily, ConnectCallback callback)
{
    p.Connect2Peer(addr, port, addrFamily, WithHandle(std::move(callback)));
}

void NetCore::OnMessage(const std::string&, IReadableBuffer&, Connection&)
{
    Fail("Any message to Net component is invalid");
}

Connection& NetCore::GetConnectionWrap(const NetConnectionPtr& nc)
{
    // Returns the same wrapper for the same connection each time, so what a user stores in its Tag
    // is found again.
    Ref<Connection>& conn = netConn2Conn.GetOrAdd(nc);
    if (!conn)
        conn = Make<Connection>(helper, nc);
    return *conn;
}

Peer::ConnectCallback NetCore::WithHandle(ConnectCallback callback)
{
    return [this, callback = std::move(callback)](const NetConnectionPtr& nc, const std::string& reason) {
        // A failed attempt has no connection, so the callback gets null and no wrapper is created.
        FC::SC(callback, nc ? &GetConnectionWrap(nc) : nullptr, reason);
    };
}

void NetCore::OnPeerDisconnected(const NetConnectionPtr& nc, const std::string& reason)
{
    OnDisconnected(GetConnectionWrap(nc), reason);
    OnNetDisconnected(reason);
    // Removed last, because the map may hold the last reference to the wrapper that the handlers
    // above are given.
    netConn2Conn.Remove(nc);
}

void NetCore::OnTimeElapsed(int)
{
    p.ProcessDoSend();
    p.ProcessPendingConnecting();
    for (const NetConnectionPtr& nc : p.AllConnections())
        Pump(GetConnectionWrap(nc));
    helper->m_pending.CheckNextCallbackTimeout(RequestExpireTime, OnRequestExpired);
}

void NetCore::Pump(Connection& conn)
{
    IReadableBuffer& received = conn.nc->ReceivedData();
    for (;;) {
        const Frame frame = ReadFrame(*conn.nc, received, [this] { FC::SC(OnMessageRecieved); });
        switch (frame.outcome) {
        case Frame::Outcome::Wait: return;
        case Frame::Outcome::Repeat:
            if (!RepeatLastMessage(conn))
                return;
            break;
        // Reject throws, so control does not fall through into the next case.
        case Frame::Outcome::InvalidLength: conn.Reject(fmt::format("invalid message length: {}", frame.bodyLength));
        case Frame::Outcome::Response: DeliverResponse(conn, frame); break;
        case Frame::Outcome::Message:
            // Request 7 sets -7, the number its response must carry; a plain message has 0 and
            // sets 0.
            helper->responseID = -frame.seq;
            // Remembered before delivery, so a repeat frame can deliver the message again even if
            // its receiver throws.
            conn.nc->SetLastReceived({frame.componentName, frame.payload});
            DeliverMessage(conn, frame.componentName, frame.payload);
            break;
        }
    }
}

bool NetCore::RepeatLastMessage(Connection& conn)
{
    if (const auto last = conn.nc->LastReceived()) {
        DeliverMessage(conn, last->LastData2Component, last->LastGetData);
        return true;
    }
    constexpr auto Reason = "componentName repeated is null";
    LogWarning(Reason);
    // Logged before closing, so it shows the state in which the repeat arrived.
    LogWarning(fmt::format("connected: {} : {}", conn.IsConnected() ? "True" : "False", conn.GetIP()));
    conn.Close(Reason);
    return false;
}

void NetCore::DeliverResponse(Connection& conn, const Frame& frame)
{
    // A response's number is already negative, as is the key under which BeginRequest stored the
    // callback, so it is looked up unchanged.
    const std::optional<ResponseCallback> cb = helper->m_pending.Take(frame.seq, *conn.nc);
    if (!cb)
        conn.Reject(fmt::format("no request callback for {}", frame.seq));
    RingBuffer payload(true, true, frame.payload);
    FC::SC(*cb, payload);
}

void NetCore::DeliverMessage(Connection& conn, const std::string& componentName, ByteView payload)
{
    // The cast also yields null for a component that exists but is no NetComponent, so the other
    // side cannot address it.
    auto* receiver = dynamic_cast<NetComponent*>(GetCom(componentName));
    if (!receiver)
        conn.Reject("no such a component named: " + componentName);
    // Each delivery gets its own reader, so bytes that the receiver leaves unread do not disturb
    // the next frame.
    RingBuffer data(true, true, payload);
    receiver->OnMessage(conn, data);
}

} // namespace Dravik::Net
