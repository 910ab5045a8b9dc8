#pragma once

#include "framework/net/ISocket.h"
#include "framework/net/Scrambler.h"
#include "framework/records/RingBuffer.h"
#include "framework/records/WriteBuffer.h"

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Dravik::Net {

// A frame under construction. It is shared, so that a handler may finish it many game frames later.
using FrameBuffer = std::shared_ptr<WriteBuffer>;

// The bytes of one TCP connection. Sending is double-buffered, so the frame thread never waits for the socket, and
// what arrives is collected until the frame thread asks for it. Closing does not flush either direction.
//
// The I/O thread shares it, so it is held by shared_ptr and is no Object. The keys and ReceivedData are for the frame
// thread alone; everything else takes the connection's lock.
class NetConnection final : public std::enable_shared_from_this<NetConnection> {
public:
    // Runs on whichever thread closes the connection, once for every Close.
    using DisconnectHandler = std::function<void(NetConnection&, const std::string& reason)>;

    // The last message or request that arrived, which a repeat frame delivers again.
    struct LastMessage {
        std::string LastData2Component;
        Bytes LastGetData;
    };

    // In bytes, for all connections: what may be queued, and what may arrive, between two pumps.
    static inline std::atomic<int> MaxSendBufferSize = 0x80000;
    static inline std::atomic<int> MaxRecieveBufferSize = 0x80000;

    explicit NetConnection(std::unique_ptr<ISocket> client) : c(std::move(client)) {}

    // Starts receiving. Subscribe first, so that not even the earliest close is missed.
    void Start();
    void Close(const std::string& reason);

    // Gives the id to unsubscribe with.
    int SubscribeOnDisconnected(DisconnectHandler handler);
    void UnsubscribeOnDisconnected(int id);

    bool IsConnected() const;
    ISocket& Socket() { return *c; }
    std::string RemoteAddress() const;

    // Only queues; the bytes leave at the next DoSend or when the send in flight completes.
    void SendData(ByteView data, int offset, int cnt);
    void DoSend();
    // All that has arrived and is still unread, in network order.
    IReadableBuffer& ReceivedData();

    // Setting a key restarts that direction at its first byte.
    const Bytes& EncryptCode() const { return m_outgoing.Key(); }
    const Bytes& DecryptCode() const { return m_incoming.Key(); }
    void SetEncryptCode(Bytes key) { m_outgoing = Scrambler(std::move(key)); }
    void SetDecryptCode(Bytes key) { m_incoming = Scrambler(std::move(key)); }
    std::uint8_t Encrypt(std::uint8_t b) { return m_outgoing.Apply(b); }
    std::uint8_t Decrypt(std::uint8_t b) { return m_incoming.Apply(b); }

    // Close forgets both of these.
    FrameBuffer ExchangeLastSent(FrameBuffer frame);
    std::optional<LastMessage> LastReceived() const;
    void SetLastReceived(LastMessage message);

private:
    using Step = void (NetConnection::*)(std::size_t);

    void SwapAndSend();
    void SendRest();
    void Receive();
    void OnSent(std::size_t count);
    void OnReceived(std::size_t count);
    // A completion that closes the connection on a failure and otherwise takes `step` under the lock.
    ISocket::Completion Then(Step step);
    void CloseOnFailure(const std::function<void()>& action);

    mutable std::recursive_mutex m_mutex;
    const std::unique_ptr<ISocket> c;
    std::map<int, DisconnectHandler> OnDisconnected; // By id, which is the order of subscription.
    int m_lastSubscription = 0;

    WriteBuffer sb{true};            // Queued.
    WriteBuffer sendingBuffer{true}; // On the wire.
    int sendingOffset = 0;
    bool isSending = false;
    FrameBuffer LastSent;

    std::array<std::uint8_t, 1024> rd{};
    WriteBuffer receivingBuffer;
    RingBuffer rb{true, false};
    std::optional<LastMessage> m_lastReceived;

    Scrambler m_outgoing;
    Scrambler m_incoming;
};

using NetConnectionPtr = std::shared_ptr<NetConnection>;

} // namespace Dravik::Net
