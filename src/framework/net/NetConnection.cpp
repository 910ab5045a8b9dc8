/*
 * Moves bytes between the frame thread and the socket. Outgoing data gathers in `sb`, which is
 * swapped with `sendingBuffer` whenever no send is in flight; incoming data goes from `rd` to
 * `receivingBuffer`, and ReceivedData moves it on to `rb`. Each completion comes back through
 * Then, which takes the lock and either closes the connection or runs the next step, so sending
 * and receiving each keep themselves going.
 */
#include "framework/net/NetConnection.h"

namespace Dravik::Net {

void NetConnection::Start()
{
    const std::lock_guard lock(m_mutex);
    if (c->IsConnected())
        CloseOnFailure([this] { Receive(); });
}

void NetConnection::Close(const std::string& reason)
{
    // A subscriber may drop the last other reference.
    const NetConnectionPtr self = shared_from_this();
    // Declared after `self`, so the lock is released before that reference goes; otherwise the
    // mutex could be destroyed while held.
    const std::lock_guard lock(m_mutex);
    c->Close();
    // Iterates over a copy, because a handler may subscribe or unsubscribe: the mutex is recursive
    // and lets it in on this thread.
    for (const auto handlers = OnDisconnected; const auto& [id, handler] : handlers)
        handler(*this, reason);
    LastSent = nullptr;
    m_lastReceived.reset();
}

int NetConnection::SubscribeOnDisconnected(DisconnectHandler handler)
{
    const std::lock_guard lock(m_mutex);
    OnDisconnected.emplace(++m_lastSubscription, std::move(handler));
    return m_lastSubscription;
}

void NetConnection::UnsubscribeOnDisconnected(int id)
{
    const std::lock_guard lock(m_mutex);
    OnDisconnected.erase(id);
}

bool NetConnection::IsConnected() const
{
    const std::lock_guard lock(m_mutex);
    return c->IsConnected();
}

std::string NetConnection::RemoteAddress() const
{
    const std::lock_guard lock(m_mutex);
    return c->RemoteAddress();
}

void NetConnection::SendData(ByteView data, int offset, int cnt)
{
    const std::lock_guard lock(m_mutex);
    sb.Write(data, offset, cnt);
}

void NetConnection::DoSend()
{
    const std::lock_guard lock(m_mutex);
    // Only queued bytes count, not those already in `sendingBuffer`. If a send is in flight,
    // nothing needs starting, as OnSent picks up the queue.
    if (sb.Available() > MaxSendBufferSize)
        Close("message send buffer overflow");
    else if (!isSending)
        CloseOnFailure([this] { SwapAndSend(); });
}

IReadableBuffer& NetConnection::ReceivedData()
{
    const std::lock_guard lock(m_mutex);
    rb.Write(receivingBuffer.DataBuffer(), 0, receivingBuffer.Available());
    receivingBuffer.Clear();
    return rb;
}

FrameBuffer NetConnection::ExchangeLastSent(FrameBuffer frame)
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(LastSent, std::move(frame));
}

std::optional<NetConnection::LastMessage> NetConnection::LastReceived() const
{
    const std::lock_guard lock(m_mutex);
    return m_lastReceived;
}

void NetConnection::SetLastReceived(LastMessage message)
{
    const std::lock_guard lock(m_mutex);
    m_lastReceived = std::move(message);
}

void NetConnection::SwapAndSend()
{
    isSending = sb.Available() > 0 && c->IsConnected();
    if (!isSending)
        return;
    // No transfer is reading `sendingBuffer` at this point, so the swap is allowed; the buffer
    // that was sent is emptied and becomes the new queue.
    std::swap(sendingBuffer, sb);
    sb.Clear();
    sendingOffset = 0;
    SendRest();
}

void NetConnection::SendRest()
{
    const ByteView queued = sendingBuffer.DataBuffer().first(sendingBuffer.Available());
    c->BeginSend(queued.subspan(sendingOffset), Then(&NetConnection::OnSent));
}

void NetConnection::OnSent(std::size_t count)
{
    // The socket may take only part. Of 1000 bytes with 600 moved, the next send starts at offset
    // 600 with 400 left.
    sendingOffset += static_cast<int>(count);
    if (sendingOffset < sendingBuffer.Available())
        SendRest();
    else
        SwapAndSend();
}

void NetConnection::Receive()
{
    c->BeginReceive(rd, Then(&NetConnection::OnReceived));
}

void NetConnection::OnReceived(std::size_t count)
{
    receivingBuffer.Write(ByteView(rd).first(count));
    if (receivingBuffer.Available() > MaxRecieveBufferSize)
        Close("message recieve buffer overflow");
    else
        Receive();
}

ISocket::Completion NetConnection::Then(Step step)
{
    // The captured `self` keeps the connection, and with it the transfer's memory, alive until the
    // completion has run.
    return [this, self = shared_from_this(), step](std::size_t count, const std::string& failure) {
        const std::lock_guard lock(m_mutex);
        // Closing aborts the transfers in flight, and that must not replace the reason for which it was closed.
        if (!c->IsConnected())
            return;
        if (count == 0)
            Close(failure.empty() ? "remote terminal closed" : failure);
        else
            CloseOnFailure([&] { (this->*step)(count); });
    };
}

void NetConnection::CloseOnFailure(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& failure) {
        Close(failure.what());
    }
}

} // namespace Dravik::Net
