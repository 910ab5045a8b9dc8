/*
 * Builds outgoing frames in pooled buffers. The Begin functions leave room for the head and write
 * the fields before the payload; End fills in the length, scrambles the body and queues it. The
 * connection keeps the frame last sent, and the one it replaces goes back to the pool.
 */
#include "framework/net/NetHelper4NetCore.h"

#include "framework/net/Frame.h"

#include <deque>

namespace Dravik::Net {
using namespace Base;

namespace {

// One pool for all helpers, without a lock, so it must stay on the frame thread.
std::deque<FrameBuffer>& WriteBufferPool()
{
    static std::deque<FrameBuffer> pool;
    return pool;
}

} // namespace

FrameBuffer NetHelper4NetCore::AllocWriteBuffer()
{
    std::deque<FrameBuffer>& pool = WriteBufferPool();
    if (pool.empty())
        return std::make_shared<WriteBuffer>(true);
    FrameBuffer buff = std::move(pool.front());
    pool.pop_front();
    *buff = WriteBuffer(true);
    return buff;
}

void NetHelper4NetCore::Dealloc(FrameBuffer buff)
{
    // One that its builder still holds is not reused, or a second End of it would send someone else's frame.
    if (buff.use_count() == 1)
        WriteBufferPool().push_back(std::move(buff));
}

FrameBuffer NetHelper4NetCore::BeginFrame(bool hasSeq)
{
    FrameBuffer buff = AllocWriteBuffer();
    buff->Reserve(Frame::HeadSize);
    buff->Write(hasSeq);
    return buff;
}

FrameBuffer NetHelper4NetCore::BeginSend(const std::string& componentName)
{
    FrameBuffer buff = BeginFrame(false);
    buff->Write(componentName);
    return buff;
}

FrameBuffer NetHelper4NetCore::BeginRequest(const std::string& componentName, ResponseCallback cb,
                                            ExpireCallback expiredProcess)
{
    const std::int64_t seq = GenNextSeqNo();
    FrameBuffer buff = BeginFrame(true);
    buff->Write(seq);
    buff->Write(componentName);
    // Stored under the negated number, because that is what the response carries: request 7 waits
    // under -7.
    m_pending.Add(-seq, std::move(cb), std::move(expiredProcess));
    return buff;
}

FrameBuffer NetHelper4NetCore::BeginResponse(std::int64_t id)
{
    FrameBuffer buff = BeginFrame(true);
    buff->Write(id);
    return buff;
}

void NetHelper4NetCore::End(NetConnection& nc, const FrameBuffer& buff)
{
    WriteBuffer& frame = Require(buff);
    if (!frame.IsUsing)
        Fail("call end more than once");
    // Even the shortest begun frame has the hasSeq byte after the head, so 5 bytes or fewer cannot
    // be one.
    if (frame.Available() <= Frame::HeadSize)
        Fail("this buffer was not begun as a frame");

    const std::span body = frame.DataBuffer().first(frame.Available()).subspan(Frame::HeadSize);
    // Goes after the repeat flag and leaves out the head: a frame of 25 bytes gets the length 20.
    frame.UnreserveInt(1, static_cast<std::int32_t>(body.size()));
    const bool hasSeq = body[0] != 0;
    // Read before scrambling makes it unreadable. Only a request has a positive number, so
    // responses and plain messages are not registered.
    if (const std::int64_t seq = hasSeq ? frame.PeekLong(Frame::HeadSize + 1) : 0; seq > 0)
        m_pending.SentOn(-seq, nc);
    // Scrambled in place here, not while writing, so the key advances in the order in which frames
    // are queued, as the receiver's does.
    for (std::uint8_t& byte : body)
        byte = nc.Encrypt(byte);

    nc.SendData(frame.DataBuffer(), 0, frame.Available());
    Dealloc(nc.ExchangeLastSent(buff));
    frame.IsUsing = false;
}

} // namespace Dravik::Net
