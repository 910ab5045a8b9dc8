/*
 * Cuts one frame at a time out of the received bytes. ReadFrame only peeks until the whole body is
 * there, then consumes and unscrambles it, and ParseBody splits it into number, name and payload.
 */
#include "framework/net/Frame.h"

#include "base/Error.h"
#include "framework/net/NetConnection.h"

namespace Dravik::Net {

namespace {

// Fills in the frame's fields. A body too short for them is an invalid length.
Frame::Outcome ParseBody(RingBuffer& body, Frame& frame)
{
    if (body.Available() < 1)
        return Frame::Outcome::InvalidLength;
    if (body.ReadBool()) {
        if (body.Available() < 8)
            return Frame::Outcome::InvalidLength;
        frame.seq = body.ReadLong();
    }
    if (frame.seq >= 0) {
        int nameLength = 0;
        // The length is peeked, so ReadString below still finds it. With 10 bytes left a name may
        // take 6, and -1, a null name, passes here to fail below.
        if (!body.PeekInt(nameLength) || nameLength < -1 || nameLength > body.Available() - 4)
            return Frame::Outcome::InvalidLength;
        const std::optional<std::string> name = body.ReadString();
        if (!name)
            Base::Fail("componentName try to get is null");
        frame.componentName = *name;
    }
    frame.payload = body.ReadBytes(body.Available());
    return frame.seq < 0 ? Frame::Outcome::Response : Frame::Outcome::Message;
}

} // namespace

Frame ReadFrame(NetConnection& nc, IReadableBuffer& received, const std::function<void()>& onFullFrame)
{
    if (bool repeat = false; received.PeekBool(repeat) && repeat) {
        received.Skip(1);
        return {Frame::Outcome::Repeat};
    }

    Frame frame;
    if (!received.PeekInt(1, frame.bodyLength))
        return frame;
    // Checked before waiting for the body, since a length over the limit would otherwise keep the
    // frame waiting.
    if (frame.bodyLength < 0 || frame.bodyLength > NetConnection::MaxRecieveBufferSize)
        return {Frame::Outcome::InvalidLength, frame.bodyLength};
    if (received.Available() - Frame::HeadSize < frame.bodyLength)
        return frame;

    received.Skip(Frame::HeadSize);
    // Unscrambling moves the key position, so it must run exactly once per byte, hence only on a
    // complete body.
    received.TravelReplaceBytes4Read(0, frame.bodyLength, [&nc](std::uint8_t byte) { return nc.Decrypt(byte); });
    RingBuffer body(true, true, received.ReadBytes(frame.bodyLength));
    if (onFullFrame)
        onFullFrame();
    frame.outcome = ParseBody(body, frame);
    return frame;
}

} // namespace Dravik::Net
